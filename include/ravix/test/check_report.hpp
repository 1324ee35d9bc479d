// check_report: the slow path of one check. It decides whether the check's
// texts will be shown at all, lends the library's reusable buffers to turn
// the description and the values into text, and hands them to check_impl.
#ifndef RAVIX_TEST_CHECK_REPORT_HPP
#define RAVIX_TEST_CHECK_REPORT_HPP

#include <ravix/test/print_log_value.hpp>
#include <ravix/test/test_tools.hpp>

#include <cstddef>
#include <iosfwd>

namespace ravix {
namespace test_tools {
namespace tt_detail {

struct check_report_buffers;

class check_report {
public:
    check_report(predicate_result pr, char const* file_name, unsigned line_num, tool_level tl,
                 check_type ct);
    ~check_report();
    check_report(check_report const&) = delete;
    check_report& operator=(check_report const&) = delete;

    // False when the log would drop the entry anyway (and the check type
    // records nothing): then nothing needs to be turned into text.
    bool shown() const { return m_shown; }
    bool passed() const { return m_pr.value || m_level == tool_passed; }

    std::ostream& description();
    // The values are kept in the order they are added.
    template <typename T> void add_value(T const& value) {
        print_with_printer_of(begin_value(), value);
    }
    std::ostream& begin_value();
    // Valid once every value is added; "" for a value never added.
    char const* value(std::size_t index);

    // Adds the texts of the arguments of a parenthesised list, "(x, f(y, z))",
    // split at its top-level commas, as arg_count values. Should the text hold
    // another number of them (a comma of a template argument list), the
    // arguments are named by position instead.
    void add_argument_texts(char const* list_text, std::size_t arg_count);

    template <typename... Texts> void send(unsigned arg_count, Texts... texts) {
        check_impl(m_pr, wrapped_description(), m_file_name, m_line_num, m_level, m_type, arg_count,
                   static_cast<char const*>(texts)...);
    }

    predicate_result& result() { return m_pr; }
    basic_wrap_stringstream<char>& wrapped_description();

private:
    check_report_buffers& buffers();

    predicate_result m_pr;
    unit_test::const_string m_file_name;
    unsigned m_line_num;
    tool_level m_level;
    check_type m_type;
    bool m_shown;
    check_report_buffers* m_buffers; // lent on first use, given back on destruction
};

// Where a predicate_result's explanation is written, as a plain stream.
std::ostream& message_of(predicate_result& pr);

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
