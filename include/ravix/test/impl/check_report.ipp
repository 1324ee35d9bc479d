// The library side of the check macros' slow path: the reusable buffers a
// check's texts are written into, and the reports of the checks whose
// wording is built here.
#include <ravix/test/check_helpers.hpp>
#include <ravix/test/check_report.hpp>

#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/impl/failure_listener.hpp>
#include <ravix/test/impl/fast_pass.hpp>
#include <ravix/test/wrap_stringstream.hpp>

#include <exception>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace ravix {
namespace test_tools {
namespace tt_detail {

// Appends whatever is written to a string.
class check_report_appender : public std::streambuf {
public:
    explicit check_report_appender(std::string& target) : m_target(target) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            m_target.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(char const* s, std::streamsize n) override {
        m_target.append(s, static_cast<std::size_t>(n));
        return n;
    }

private:
    std::string& m_target;
};

// Kept and reused, so that a failing check allocates only while the texts
// outgrow what earlier checks left.
struct check_report_buffers {
    check_report_buffers() : appender(values), value_stream(&appender) {}

    void reset() {
        description.reset();
        values.clear();
        starts.clear();
        value_open = false;
        reset_format(value_stream);
    }

    static void reset_format(std::ostream& os) {
        os.clear();
        os.flags(std::ios_base::skipws | std::ios_base::dec);
        os.precision(6);
        os.width(0);
        os.fill(' ');
    }

    wrap_stringstream description;
    std::string values; // each value followed by a NUL
    std::vector<std::size_t> starts;
    bool value_open = false;
    check_report_appender appender;
    std::ostream value_stream;
};

namespace {

// A check made while another is being reported (from a value's operator<<,
// say) gets buffers of its own. Each thread keeps its own free buffers, so
// that checks of different threads never share one.
struct check_report_impl {
    std::vector<std::unique_ptr<check_report_buffers>> free_buffers;
};

check_report_impl& s_cr_impl() {
    static thread_local check_report_impl the_inst;
    return the_inst;
}

bool entry_shown(predicate_result const& pr, tool_level tl, check_type ct) {
    using namespace unit_test;
    entry_level const at = entry_level_of(ct);
    if (at == as_checkpoint)
        return true; // recorded whatever the threshold
    if (at == not_logged)
        return false;
    log_level level = log_success;
    if (!pr.value && tl != tool_passed) {
        switch (tl) {
        case tool_warning:
            level = log_warning;
            break;
        case tool_error:
            level = log_error;
            break;
        case tool_fatal:
            level = log_fatal_error;
            break;
        default:
            return false;
        }
        // The failure listener takes the full text whatever the log shows.
        if (tl != tool_warning && s_failure_listener)
            return true;
    }
    if (at == at_message_level)
        level = log_message;
    return level >= fast_pass::log_threshold();
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The top-level pieces of "(a, f(b, c), "x,y")", trimmed.
std::vector<std::pair<char const*, char const*>> split_argument_list(char const* text) {
    std::vector<std::pair<char const*, char const*>> pieces;
    char const* begin = text;
    char const* end = text + std::char_traits<char>::length(text);
    while (begin != end && is_blank(*begin))
        ++begin;
    while (end != begin && is_blank(end[-1]))
        --end;
    if (end - begin < 2 || *begin != '(' || end[-1] != ')')
        return pieces;
    ++begin;
    --end;
    int depth = 0;
    char const* piece = begin;
    for (char const* p = begin; p != end; ++p) {
        char const c = *p;
        if (c == '"' || c == '\'') {
            for (++p; p != end && *p != c; ++p)
                if (*p == '\\' && p + 1 != end)
                    ++p;
            if (p == end)
                break;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 0) {
            pieces.emplace_back(piece, p);
            piece = p + 1;
        }
    }
    pieces.emplace_back(piece, end);
    for (auto& pc : pieces) {
        while (pc.first != pc.second && is_blank(*pc.first))
            ++pc.first;
        while (pc.second != pc.first && is_blank(pc.second[-1]))
            --pc.second;
    }
    if (pieces.size() == 1 && pieces[0].first == pieces[0].second)
        pieces.clear();
    return pieces;
}

} // namespace

entry_level entry_level_of(check_type ct) {
    switch (ct) {
#define RAVIX_TT_ROW(ct)                                                                           \
    case ct:                                                                                       \
        return check_type_info<ct>::level;
        RAVIX_TT_ROW(check_predicate)
        RAVIX_TT_ROW(check_with_message)
        RAVIX_TT_ROW(check_equal)
        RAVIX_TT_ROW(check_close)
        RAVIX_TT_ROW(check_small)
        RAVIX_TT_ROW(check_bitwise_equal)
        RAVIX_TT_ROW(plain_message)
        RAVIX_TT_ROW(set_checkpoint)
        RAVIX_TT_ROW(check_predicate_with_args)
        RAVIX_TT_ROW(check_equal_collections)
        RAVIX_TT_ROW(check_ne)
        RAVIX_TT_ROW(check_lt)
        RAVIX_TT_ROW(check_le)
        RAVIX_TT_ROW(check_gt)
        RAVIX_TT_ROW(check_ge)
#undef RAVIX_TT_ROW
    }
    return not_logged;
}

check_report_base::check_report_base(predicate_result pr, char const* file_name, unsigned line_num,
                                     tool_level tl, check_type ct)
    : m_pr(std::move(pr)), m_file_name(file_name), m_line_num(line_num), m_level(tl),
      m_shown(entry_shown(m_pr, tl, ct)), m_buffers(nullptr) {}

check_report_base::~check_report_base() {
    if (!m_buffers)
        return;
    m_buffers->reset();
    s_cr_impl().free_buffers.emplace_back(m_buffers);
}

check_report_buffers& check_report_base::buffers() {
    if (!m_buffers) {
        auto& free_buffers = s_cr_impl().free_buffers;
        if (free_buffers.empty()) {
            m_buffers = new check_report_buffers;
        } else {
            m_buffers = free_buffers.back().release();
            free_buffers.pop_back();
        }
    }
    return *m_buffers;
}

std::ostream& check_report_base::description() { return buffers().description.stream(); }

basic_wrap_stringstream<char>& check_report_base::wrapped_description() {
    if (m_buffers)
        return m_buffers->description;
    // Nothing was written: every check of the thread that shows nothing
    // shares this one.
    static thread_local wrap_stringstream empty;
    return empty;
}

// Ends the open value; a NUL a printer wrote (inside a std::string, say)
// becomes \0, as the values are kept NUL-terminated.
void check_report_base::close_value() {
    check_report_buffers& b = *m_buffers;
    std::string& v = b.values;
    for (std::size_t at = v.find('\0', b.starts.back()); at != std::string::npos;
         at = v.find('\0', at + 2))
        v.replace(at, 1, "\\0");
    v.push_back('\0');
    b.value_open = false;
}

std::ostream& check_report_base::begin_value() {
    check_report_buffers& b = buffers();
    if (b.value_open)
        close_value();
    b.starts.push_back(b.values.size());
    b.value_open = true;
    check_report_buffers::reset_format(b.value_stream);
    return b.value_stream;
}

char const* check_report_base::value(std::size_t index) {
    if (!m_buffers || index >= m_buffers->starts.size())
        return "";
    if (m_buffers->value_open)
        close_value();
    return m_buffers->values.data() + m_buffers->starts[index];
}

void print_failed_note(std::ostream& os) {
    os << "(value could not be printed: ";
    try {
        throw;
    } catch (std::exception const& ex) {
        os << ex.what();
    } catch (...) {
        os << "unknown exception";
    }
    os << ')';
}

void check_report_base::value_not_printed() {
    check_report_buffers& b = *m_buffers;
    b.values.resize(b.starts.back());
    check_report_buffers::reset_format(b.value_stream);
    print_failed_note(b.value_stream);
}

void check_report_base::add_argument_texts(char const* list_text, std::size_t arg_count) {
    std::vector<std::pair<char const*, char const*>> const pieces = split_argument_list(list_text);
    for (std::size_t i = 0; i < arg_count; ++i) {
        std::ostream& os = begin_value();
        if (pieces.size() == arg_count)
            os.write(pieces[i].first, pieces[i].second - pieces[i].first);
        else
            os << "argument " << i + 1;
    }
}

namespace {

template <check_type CT>
void report_comparison_as(bool passed, shown_value l, shown_value r, char const* l_text,
                          char const* r_text, char const* file_name, unsigned line_num,
                          tool_level tl) {
    check_report<CT> report(passed, file_name, line_num, tl);
    if (report.shown() && !report.passed()) {
        report.add_shown(l);
        report.add_shown(r);
    }
    report.send(expression_text(l_text), value_text(report.value(0)), expression_text(r_text),
                value_text(report.value(1)));
}

} // namespace

void report_comparison_values(check_type ct, bool passed, shown_value l, shown_value r,
                              char const* l_text, char const* r_text, char const* file_name,
                              unsigned line_num, tool_level tl) {
    switch (ct) {
#define RAVIX_TT_COMPARISON(ct)                                                                    \
    case ct:                                                                                       \
        return report_comparison_as<ct>(passed, l, r, l_text, r_text, file_name, line_num, tl);
        RAVIX_TT_COMPARISON(check_ne)
        RAVIX_TT_COMPARISON(check_lt)
        RAVIX_TT_COMPARISON(check_le)
        RAVIX_TT_COMPARISON(check_gt)
        RAVIX_TT_COMPARISON(check_ge)
#undef RAVIX_TT_COMPARISON
    default:
        return report_comparison_as<check_equal>(passed, l, r, l_text, r_text, file_name, line_num,
                                                 tl);
    }
}

std::ostream& message_of(predicate_result& pr) { return pr.message().stream(); }

void report_check(predicate_result pr, char const* text, char const* file_name, unsigned line_num,
                  tool_level tl) {
    check_report<check_predicate> report(std::move(pr), file_name, line_num, tl);
    if (report.shown())
        report.description() << text;
    report.send();
}

void report_bitwise(unsigned long long differing_bits, char const* l_text, char const* r_text,
                    char const* file_name, unsigned line_num, tool_level tl) {
    check_report<check_bitwise_equal> report(differing_bits == 0, file_name, line_num, tl);
    if (report.shown() && differing_bits != 0) {
        std::ostream& m = message_of(report.result());
        m << "differing bit positions:";
        char const* separator = " ";
        for (unsigned bit = 0; bit < 64; ++bit) {
            if (differing_bits & (1ull << bit)) {
                m << separator << bit;
                separator = ", ";
            }
        }
    }
    report.send(expression_text(l_text), expression_text(r_text));
}

void report_exception_check(predicate_result pr, exception_check_text text, char const* statement,
                            char const* exception_type, char const* pred_text,
                            char const* file_name, unsigned line_num, tool_level tl) {
    check_report<check_with_message> report(std::move(pr), file_name, line_num, tl);
    if (report.shown()) {
        std::ostream& d = report.description();
        switch (text) {
        case ex_throws:
            d << statement << " throws " << exception_type;
            break;
        case ex_did_not_throw:
            d << statement << " did not throw " << exception_type;
            break;
        case ex_throws_nothing:
            d << statement << " throws nothing";
            break;
        case ex_satisfies:
            d << statement << " throws " << exception_type << " satisfying " << pred_text;
            break;
        case ex_does_not_satisfy:
            d << statement << " threw " << exception_type << " not satisfying " << pred_text;
            break;
        }
    }
    report.send();
}

namespace {

void send_unexpected(char const* statement, char const* exception_type, char const* what,
                     char const* file_name, unsigned line_num, tool_level tl) {
    check_report<check_with_message> report(false, file_name, line_num, tl);
    if (report.shown()) {
        std::ostream& d = report.description();
        d << statement << " threw an exception";
        if (exception_type)
            d << " other than " << exception_type;
        if (what)
            d << ": \"" << what << '"';
    }
    report.send();
}

} // namespace

void report_unexpected_exception(char const* statement, char const* exception_type,
                                 char const* file_name, unsigned line_num, tool_level tl) {
    try {
        throw;
    } catch (execution_aborted const&) {
        throw;
    } catch (std::exception const& ex) {
        send_unexpected(statement, exception_type, ex.what(), file_name, line_num, tl);
    } catch (...) {
        send_unexpected(statement, exception_type, nullptr, file_name, line_num, tl);
    }
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix
