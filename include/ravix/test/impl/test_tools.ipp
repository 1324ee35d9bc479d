// check_impl, the single entry point of every check: it counts the outcome,
// writes the entry in the standard wording, and ends the test case after a
// failed fatal check. Also predicate_result and the C string helpers.
#include <ravix/test/test_tools.hpp>

#include <ravix/test/check_call.hpp>
#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/impl/check_context_internal.hpp>
#include <ravix/test/impl/failure_listener.hpp>
#include <ravix/test/impl/fast_pass.hpp>
#include <ravix/test/impl/framework_internal.hpp>
#include <ravix/test/unit_test_log.hpp>
#include <ravix/test/wrap_stringstream.hpp>

#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <sstream>

namespace ravix {
namespace test_tools {

basic_wrap_stringstream<char>& predicate_result::message() {
    if (!message_stream)
        message_stream = message_ptr(tt_detail::new_shared_message());
    return *message_stream;
}

namespace tt_detail {

shared_message* new_shared_message() { return new shared_message{1, {}}; }

void release_shared_message(shared_message* message) {
    if (__atomic_sub_fetch(&message->refs, 1, __ATOMIC_ACQ_REL) == 0)
        delete message;
}

} // namespace tt_detail

namespace tt_detail {

namespace {

using unit_test::const_string;
using unit_test::unit_test_log;

struct tool_wording {
    unit_test::log_level level;
    char const* prefix;
    char const* suffix;
};

// By tool_level.
tool_wording const s_tool_wordings[] = {
    {unit_test::log_warning, "condition ", " is not satisfied"},
    {unit_test::log_error, "check ", " failed"},
    {unit_test::log_fatal_error, "critical test ", " failed"},
    {unit_test::log_success, "check ", " passed"},
};

struct comparison_wording {
    char const* holds; // between the expressions
    char const* fails; // between the values of a failed check
};

// check_equal, then check_ne ... check_ge.
comparison_wording const s_comparison_wordings[] = {
    {" == ", " != "}, {" != ", " == "}, {" < ", " >= "},
    {" <= ", " > "},  {" > ", " <= "},  {" >= ", " < "},
};

std::size_t comparison_index(check_type ct) {
    return ct == check_equal ? 0 : static_cast<std::size_t>(ct - check_ne) + 1;
}

// The failed check's text for the failure listener, written by the same
// layout as the log's entry but apart from the log.
struct failure_text {
    std::string text;
    failure_text& operator<<(const_string piece) {
        text.append(piece.begin(), piece.end());
        return *this;
    }
};

// Writes the n texts of every second variable argument, starting at the
// first (the expressions) or the second (the values).
template <class Out> void write_every_second(Out& out, va_list args, unsigned n, bool values) {
    for (unsigned i = 0; i < n; ++i) {
        char const* const expression = va_arg(args, char const*);
        char const* const value = va_arg(args, char const*);
        if (i > 0)
            out << const_string(", ");
        out << const_string(values ? value : expression);
    }
}

// The pieces of the entry's text after the log::begin, location and level,
// into the log or into a failure_text.
template <class Out>
void write_layout(Out& out, check_type ct, bool passed, tool_wording const& w, std::string const& d,
                  unsigned arg_count, va_list args) {
    char const* const end_of_verdict = passed ? " doesn't exceed " : " exceeds ";
    switch (ct) {
    case check_predicate:
        out << const_string(w.prefix) << const_string(d) << const_string(w.suffix);
        break;
    case check_with_message:
        if (passed)
            out << const_string(w.prefix) << const_string("'") << const_string(d)
                << const_string("'") << const_string(w.suffix);
        else
            out << const_string(d);
        break;
    case check_equal:
    case check_ne:
    case check_lt:
    case check_le:
    case check_gt:
    case check_ge: {
        char const* const left = va_arg(args, char const*);
        char const* const left_value = va_arg(args, char const*);
        char const* const right = va_arg(args, char const*);
        char const* const right_value = va_arg(args, char const*);
        comparison_wording const& op = s_comparison_wordings[comparison_index(ct)];
        out << const_string(w.prefix) << const_string(left) << const_string(op.holds)
            << const_string(right) << const_string(w.suffix);
        if (!passed)
            out << const_string(" [") << const_string(left_value) << const_string(op.fails)
                << const_string(right_value) << const_string("]");
        break;
    }
    case check_close: {
        char const* const left = va_arg(args, char const*);
        char const* const left_value = va_arg(args, char const*);
        char const* const right = va_arg(args, char const*);
        char const* const right_value = va_arg(args, char const*);
        va_arg(args, char const*);
        char const* const tolerance = va_arg(args, char const*);
        out << const_string("difference between ") << const_string(left) << const_string("{")
            << const_string(left_value) << const_string("}") << const_string(" and ")
            << const_string(right) << const_string("{") << const_string(right_value)
            << const_string("}") << const_string(end_of_verdict) << const_string(tolerance)
            << const_string("%");
        break;
    }
    case check_small: {
        char const* const expression = va_arg(args, char const*);
        char const* const value = va_arg(args, char const*);
        va_arg(args, char const*);
        char const* const tolerance = va_arg(args, char const*);
        out << const_string("absolute value of ") << const_string(expression) << const_string("{")
            << const_string(value) << const_string("}") << const_string(end_of_verdict)
            << const_string(tolerance);
        break;
    }
    case check_bitwise_equal: {
        char const* const left = va_arg(args, char const*);
        char const* const right = va_arg(args, char const*);
        out << const_string(w.prefix) << const_string(left) << const_string(" =.= ")
            << const_string(right) << const_string(w.suffix);
        break;
    }
    case plain_message:
        out << const_string(d);
        break;
    case check_predicate_with_args: {
        out << const_string(w.prefix) << const_string(d) << const_string("( ");
        va_list again;
        va_copy(again, args);
        write_every_second(out, again, arg_count, false);
        va_end(again);
        out << const_string(" )") << const_string(w.suffix);
        if (!passed) {
            out << const_string(" for ( ");
            write_every_second(out, args, arg_count, true);
            out << const_string(" )");
        }
        break;
    }
    case check_equal_collections: {
        char const* const left_begin = va_arg(args, char const*);
        char const* const left_end = va_arg(args, char const*);
        char const* const right_begin = va_arg(args, char const*);
        char const* const right_end = va_arg(args, char const*);
        out << const_string(w.prefix) << const_string("{ ") << const_string(left_begin)
            << const_string(", ") << const_string(left_end) << const_string(" } == { ")
            << const_string(right_begin) << const_string(", ") << const_string(right_end)
            << const_string(" }") << const_string(w.suffix);
        break;
    }
    case set_checkpoint:
        break;
    }
}

} // namespace

void check_impl(predicate_result const& pr, basic_wrap_stringstream<char>& description,
                unit_test::const_string file_name, unsigned line_num, tool_level tl, check_type ct,
                unsigned arg_count, ...) {
    using namespace unit_test;
    // The whole check, counted and written, against other threads' checks
    // and the framework's events. The lock is given up before the abort is
    // thrown: an abort that escapes a thread's function unwinds nothing.
    {
        ut_detail::events_guard const guard;

        if (pr.value) {
            tl = tool_passed;
            framework::assertion_result(true);
        } else if (tl == tool_passed) {
            framework::assertion_result(true);
        } else if (tl != tool_warning) {
            framework::assertion_result(false);
        }

        if (static_cast<unsigned>(tl) > tool_passed)
            return;
        tool_wording const& wording = s_tool_wordings[tl];
        bool const passed = tl == tool_passed;

        entry_level const at = entry_level_of(ct);
        if (at != not_logged) {
            if (at == as_checkpoint) {
                unit_test_log << log::file(file_name) << log::line(line_num)
                              << log::checkpoint(description.str());
            } else {
                unit_test_log << log::begin() << log::file(file_name) << log::line(line_num)
                              << (at == at_message_level ? log_message : wording.level);
                va_list args;
                va_start(args, arg_count);
                write_layout(unit_test_log, ct, passed, wording, description.str(), arg_count,
                             args);
                va_end(args);
                if (at != at_message_level && pr.has_message())
                    unit_test_log << const_string(". ") << const_string(pr.message_stream->str());
                std::string const context = !passed && at != at_message_level
                                                ? check_context_suffix_of_check()
                                                : std::string();
                unit_test_log << const_string(context) << log::end();
                if (!passed && tl != tool_warning && s_failure_listener) {
                    failure_text failure;
                    va_start(args, arg_count);
                    write_layout(failure, ct, passed, wording, description.str(), arg_count, args);
                    va_end(args);
                    if (ct != plain_message && pr.has_message())
                        failure << const_string(". ") << const_string(pr.message_stream->str());
                    failure << const_string(context);
                    s_failure_listener->check_failed(file_name, line_num, tl == tool_fatal,
                                                     failure.text);
                }
                if (passed)
                    fast_pass::enroll_thread();
            }
        }
        if (tl == tool_fatal)
            framework::test_unit_aborted();
    }

    if (tl == tool_fatal)
        throw execution_aborted();
}

predicate_result equal_impl(char const* left, char const* right) {
    if (left && right)
        return std::strcmp(left, right) == 0;
    return !left && !right;
}

predicate_result equal_impl(wchar_t const* left, wchar_t const* right) {
    if (left && right)
        return std::wcscmp(left, right) == 0;
    return !left && !right;
}

bool is_defined_impl(unit_test::const_string symbol_name, unit_test::const_string symbol_value) {
    std::size_t const skipped = symbol_value.size() < 2 ? symbol_value.size() : 2;
    unit_test::const_string const expansion(symbol_value.begin() + skipped, symbol_value.end());
    return expansion != symbol_name;
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix
