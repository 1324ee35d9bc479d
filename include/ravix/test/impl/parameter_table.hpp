// The table of the framework's parameters: each one described once, and the
// reader, the help text, the warnings and the README's table all driven by it.
#ifndef RAVIX_TEST_IMPL_PARAMETER_TABLE_HPP
#define RAVIX_TEST_IMPL_PARAMETER_TABLE_HPP

#include <ravix/test/basic_cstring.hpp>

#include <cstddef>
#include <iosfwd>

namespace ravix {
namespace unit_test {
namespace ut_detail {

enum parameter_kind {
    kind_yes_no, // exactly "yes" or "no"
    kind_word,   // a word of the row's list, in any case
    kind_text,   // taken as it stands
    kind_number  // a decimal number, read by the row's own rule
};

struct parameter_word {
    char const* word;
    int value;
};

struct parameter_row {
    char const* env_name; // the parameter's name inside the reader, too
    char const* cla_name; // "--name"
    parameter_kind kind;
    parameter_word const* words; // kind_word only, null-terminated
    char const* values;          // what the help shows for the value
    char const* default_value;   // what an absent or empty value means
    char const* help;            // one line
    char const* also_read;       // a runner's variable read as a fallback, or null
    // Stores the value, empty when the parameter was given nowhere; the
    // run controls throw std::logic_error for a value that is no number.
    void (*store)(parameter_row const& row, const_string value);
};

struct parameter_rows {
    parameter_row const* first;
    std::size_t count;
    parameter_row const* begin() const { return first; }
    parameter_row const* end() const { return first + count; }
};

// Every parameter, in the order the reader reads them.
parameter_rows parameters();

// The row of a word parameter's word (any case); null when it has none.
parameter_word const* find_word(parameter_row const& row, const_string word);

// Where the warnings about parameters go: standard error unless redirected
// (null restores it).
void set_warning_stream(std::ostream* os);
std::ostream& warning_stream();

// A warning for a value that is not taken as written; source is the argument
// or the variable it came from, as "--name=value" or "NAME=value".
void warn_about_value(parameter_row const& row, const_string value, bool from_command_line);

// Warnings for the arguments left after the parameters were taken out that
// look like a parameter written wrongly.
void warn_about_arguments(int argc, char** argv);

// The values a row accepts, as the help shows them: "a, b, c".
void write_values(std::ostream& os, parameter_row const& row);

// The text of --help, and the Markdown table of the README.
void write_help(std::ostream& os, char const* program);
void write_parameter_markdown(std::ostream& os);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
