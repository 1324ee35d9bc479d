// The descriptions made from the parameter table: the text of --help and the
// Markdown table of the README.
#include <ravix/test/impl/parameter_table.hpp>

#include <cstring>
#include <ostream>

namespace ravix {
namespace unit_test {
namespace ut_detail {

void write_values(std::ostream& os, parameter_row const& row) {
    if (!row.words) {
        os << row.values;
        return;
    }
    for (parameter_word const* w = row.words; w->word; ++w)
        os << (w == row.words ? "" : ", ") << w->word;
}

void write_help(std::ostream& os, char const* program) {
    char const* const slash = program ? std::strrchr(program, '/') : nullptr;
    os << "Usage: "
       << (slash     ? slash + 1
           : program ? program
                     : "test_module")
       << " [--name=value]... [--help]\n"
       << "\n"
       << "Each parameter is given as one argument --name=value or as the environment\n"
       << "variable named beside it; the command line wins. Level and format words may\n"
       << "be written in any case; yes and no must be lower case.\n"
       << "\n";
    for (parameter_row const& row : parameters()) {
        os << "  " << row.cla_name << "    " << row.env_name;
        if (row.also_read)
            os << " (or " << row.also_read << ')';
        os << "\n      " << row.help << "\n      values: ";
        write_values(os, row);
        os << "; default: " << row.default_value << '\n';
    }
    os << "  --help, -h\n      print this text and run nothing\n";
}

void write_parameter_markdown(std::ostream& os) {
    os << "| Command line | Environment | Values | Default | Meaning |\n"
       << "|---|---|---|---|---|\n";
    for (parameter_row const& row : parameters()) {
        os << "| `" << row.cla_name << "` | `" << row.env_name << '`';
        if (row.also_read)
            os << " (or " << row.also_read << ')';
        os << " | ";
        write_values(os, row);
        os << " | " << row.default_value << " | " << row.help << " |\n";
    }
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
