// check_report: the slow path of one check. It decides whether the check's
// texts will be shown at all, lends the library's reusable buffers to turn
// the description and the values into text, and hands them to check_impl
// through the typed layer of its check type.
#ifndef RAVIX_TEST_CHECK_REPORT_HPP
#define RAVIX_TEST_CHECK_REPORT_HPP

#include <ravix/test/check_call.hpp>
#include <ravix/test/export.hpp>
#include <ravix/test/print_log_value.hpp>
#include <ravix/test/test_tools.hpp>

#include <cstddef>
#include <iosfwd>

namespace ravix {
namespace test_tools {
namespace tt_detail {

struct check_report_buffers;

// A value with the function that shows it: the library writes values it
// knows only by address.
typedef void (*value_printer)(std::ostream& os, void const* value);
template <typename T> void print_erased(std::ostream& os, void const* value) {
    print_with_printer_of(os, *static_cast<T const*>(value));
}
struct shown_value {
    void const* value;
    value_printer print;
};
template <typename T> shown_value value_to_show(T const& value) {
    return shown_value{&value, &print_erased<T>};
}

class check_report_base {
public:
    RAVIX_TEST_API check_report_base(predicate_result pr, char const* file_name, unsigned line_num,
                                     tool_level tl, check_type ct);
    RAVIX_TEST_API ~check_report_base();
    check_report_base(check_report_base const&) = delete;
    check_report_base& operator=(check_report_base const&) = delete;

    // False when the log would drop the entry anyway (and the check type
    // records nothing): then nothing needs to be turned into text.
    bool shown() const { return m_shown; }
    bool passed() const { return m_pr.value || m_level == tool_passed; }

    RAVIX_TEST_API std::ostream& description();
    // The values are kept in the order they are added. A printer that
    // throws leaves "(value could not be printed: ...)" in its place, and a
    // NUL it writes reads \0, so that the value is shown whole.
    template <typename T> void add_value(T const& value) { add_shown(value_to_show(value)); }
    void add_shown(shown_value value) {
        std::ostream& os = begin_value();
        try {
            value.print(os, value.value);
        } catch (...) {
            value_not_printed();
        }
    }
    RAVIX_TEST_API std::ostream& begin_value();
    // Valid once every value is added; "" for a value never added.
    RAVIX_TEST_API char const* value(std::size_t index);

    // Adds the texts of the arguments of a parenthesised list, "(x, f(y, z))",
    // split at its top-level commas, as arg_count values. Should the text hold
    // another number of them (a comma of a template argument list), the
    // arguments are named by position instead.
    RAVIX_TEST_API void add_argument_texts(char const* list_text, std::size_t arg_count);

    predicate_result& result() { return m_pr; }
    RAVIX_TEST_API basic_wrap_stringstream<char>& wrapped_description();

protected:
    // From a catch handler: the value being added becomes the note above.
    RAVIX_TEST_API void value_not_printed();

    predicate_result m_pr;
    unit_test::const_string m_file_name;
    unsigned m_line_num;
    tool_level m_level;

private:
    check_report_buffers& buffers();
    void close_value();

    bool m_shown;
    check_report_buffers* m_buffers; // lent on first use, given back on destruction
};

// The report of one check of type CT; send takes exactly the texts of its
// row in the table of check types.
template <check_type CT> class check_report : public check_report_base {
public:
    check_report(predicate_result pr, char const* file_name, unsigned line_num, tool_level tl)
        : check_report_base(static_cast<predicate_result&&>(pr), file_name, line_num, tl, CT) {}

    template <typename... Texts> void send(Texts... texts) {
        call_check_impl<CT>(m_pr, wrapped_description(), m_file_name, m_line_num, m_level,
                            texts...);
    }
    template <std::size_t N> void send_arguments(argument_text const* args) {
        static_assert(CT == check_predicate_with_args, "only this type has arguments");
        call_check_impl_with_args<N>(m_pr, wrapped_description(), m_file_name, m_line_num, m_level,
                                     args);
    }
};

// Where a predicate_result's explanation is written, as a plain stream.
RAVIX_TEST_API std::ostream& message_of(predicate_result& pr);

// Writes a value into a message as print_keeping_format does; a printer
// that throws leaves the note of check_report_base::add_value instead.
RAVIX_TEST_API void print_failed_note(std::ostream& os);
template <typename T> void print_guarded(std::ostream& os, T const& value) {
    try {
        print_keeping_format(os, value);
    } catch (...) {
        print_failed_note(os);
    }
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
