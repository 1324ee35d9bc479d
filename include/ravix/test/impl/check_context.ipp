// The texts of RAVIX_INFO and RAVIX_CAPTURE, a stack of reused strings, and
// how they are shown with failed checks and caught exceptions.
#include <ravix/test/check_context.hpp>
#include <ravix/test/impl/check_context_internal.hpp>

#include <ravix/test/check_report.hpp>
#include <ravix/test/unit_test_log.hpp>

#include <exception>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace ravix {
namespace test_tools {
namespace tt_detail {

namespace {

// Appends whatever is written to the string it points at.
class context_appender : public std::streambuf {
public:
    std::string* target = nullptr;

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            target->push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(char const* s, std::streamsize n) override {
        target->append(s, static_cast<std::size_t>(n));
        return n;
    }
};

struct context_slot {
    std::string text;
    int uncaught_at_open = 0;
};

// Slots below `live` belong to open scopes; those from `live` up to `kept`
// to scopes an exception unwound, kept until that exception is reported.
// Slots are reused, so that a scope in a loop allocates only at first.
struct check_context_impl {
    check_context_impl() : stream(&appender) {}

    std::vector<context_slot> slots;
    unsigned live = 0;
    unsigned kept = 0;
    context_appender appender;
    std::ostream stream;

    unsigned shown() const { return live > kept ? live : kept; }
};

// Each thread has its own: a scope opened in a thread gives context to that
// thread's checks.
check_context_impl& s_cc_impl() {
    static thread_local check_context_impl the_inst;
    return the_inst;
}

void reset_context_format(std::ostream& os) {
    os.clear();
    os.flags(std::ios_base::skipws | std::ios_base::dec);
    os.precision(6);
    os.width(0);
    os.fill(' ');
}

} // namespace

unsigned context_open(context_writer writer, void const* write) {
    check_context_impl& c = s_cc_impl();
    int const uncaught = std::uncaught_exceptions();
    // Outside any unwinding, the exception that unwound the kept scopes has
    // been handled.
    if (uncaught == 0)
        c.kept = 0;
    if (c.slots.size() <= c.live)
        c.slots.resize(c.live + 1);
    context_slot& slot = c.slots[c.live];
    slot.text.clear();
    slot.uncaught_at_open = uncaught;
    c.appender.target = &slot.text;
    reset_context_format(c.stream);
    try {
        writer(c.stream, write);
    } catch (...) {
        print_failed_note(c.stream);
    }
    return c.live++;
}

void context_close(unsigned index) {
    check_context_impl& c = s_cc_impl();
    if (index >= c.live)
        return; // reset while the scope was open
    if (std::uncaught_exceptions() > c.slots[index].uncaught_at_open && c.kept < c.live)
        c.kept = c.live;
    c.live = index;
}

namespace {

template <typename Write> void write_context(unsigned count, Write write) {
    check_context_impl& c = s_cc_impl();
    write(" (context: ");
    for (unsigned i = 0; i < count; ++i) {
        if (i > 0)
            write("; ");
        write(c.slots[i].text);
    }
    write(")");
}

} // namespace

std::string check_context_suffix_of_check() {
    check_context_impl& c = s_cc_impl();
    if (std::uncaught_exceptions() == 0)
        c.kept = 0;
    std::string suffix;
    if (c.shown() != 0)
        write_context(c.shown(), [&suffix](std::string const& text) { suffix += text; });
    return suffix;
}

std::string check_context_suffix_of_exception() {
    check_context_impl& c = s_cc_impl();
    std::string suffix;
    if (c.shown() != 0)
        write_context(c.shown(), [&suffix](std::string const& text) { suffix += text; });
    return suffix;
}

void reset_check_context() {
    check_context_impl& c = s_cc_impl();
    c.live = 0;
    c.kept = 0;
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix
