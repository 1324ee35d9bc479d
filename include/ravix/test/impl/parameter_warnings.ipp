// Warnings about the parameters: values that are not taken as written, and
// arguments that look like a parameter written wrongly. They never change a
// value or the arguments; they only tell the user.
#include <ravix/test/impl/parameter_table.hpp>

#include <ravix/test/fixed_mapping.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

std::ostream* s_warning_stream = nullptr;

std::ostream& warning() { return warning_stream() << "Ravix.Test: warning: "; }

bool same_word(const_string a, const_string b) {
    case_ins_less<char const> const less;
    return !less(a, b) && !less(b, a);
}

char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The edit distance of a and b, letter case aside, or limit + 1 as soon as
// it is known to be above limit; so a long argument costs little.
std::size_t edit_distance(const_string a, const_string b, std::size_t limit) {
    std::size_t const gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (gap > limit)
        return limit + 1;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t smallest = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t const above = row[j];
            std::size_t const replace = diagonal + (folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1);
            row[j] = std::min(std::min(row[j - 1] + 1, above + 1), replace);
            diagonal = above;
            smallest = std::min(smallest, row[j]);
        }
        if (smallest > limit)
            return limit + 1;
    }
    return row[b.size()];
}

bool is_prefix(const_string prefix, const_string text) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

// A value to show in a suggestion when the argument gave none.
char const* placeholder(parameter_row const& row) {
    return row.kind == kind_yes_no ? "yes" : "VALUE";
}

void suggest(char const* arg, parameter_row const& row, const_string value) {
    warning() << "argument \"" << arg << "\" is not read; did you mean " << row.cla_name << '=';
    if (value.is_empty())
        warning_stream() << placeholder(row);
    else
        warning_stream() << value;
    warning_stream() << "?\n";
}

// Tells what the argument at index i probably meant; nothing when it looks
// like no parameter at all (the module's own). The checks go from the
// surest guess to the loosest.
void explain_argument(int i, int argc, char** argv) {
    char const* const arg = argv[i];
    const_string const whole(arg);
    char const* const equals = std::strchr(arg, '=');
    const_string const name(arg, equals ? equals : whole.end());
    const_string const value = equals ? const_string(equals + 1) : const_string();

    for (parameter_row const& row : parameters()) {
        if (name != const_string(row.cla_name))
            continue;
        if (equals) {
            warning() << "argument \"" << arg << "\" is not read: only the first " << row.cla_name
                      << " counts\n";
        } else {
            // The value given as the next argument, the way other tools take it.
            bool const next_is_value = i + 1 < argc && argv[i + 1][0] != '-';
            suggest(arg, row, next_is_value ? const_string(argv[i + 1]) : const_string());
        }
        return;
    }

    // A name written with another separator, or with none: the longest
    // name it starts with, so --repeat does not claim --repeat_until_...
    parameter_row const* longest = nullptr;
    if (!equals)
        for (parameter_row const& row : parameters())
            if (is_prefix(const_string(row.cla_name), whole) &&
                (!longest || std::strlen(row.cla_name) > std::strlen(longest->cla_name)))
                longest = &row;
    if (longest) {
        char const* rest = arg + std::strlen(longest->cla_name);
        if (*rest == ':' || *rest == ' ')
            ++rest;
        suggest(arg, *longest, const_string(rest));
        return;
    }

    parameter_row const* closest = nullptr;
    std::size_t closest_distance = 0;
    for (parameter_row const& row : parameters()) {
        const_string const cla(row.cla_name);
        std::size_t const limit = cla.size() - 2 <= 6 ? 1 : 2;
        std::size_t const distance = edit_distance(name, cla, limit);
        if (distance <= limit && (!closest || distance < closest_distance)) {
            closest = &row;
            closest_distance = distance;
        }
    }
    if (closest) {
        suggest(arg, *closest, value);
        return;
    }

    // The start of a name, such as --list: the first parameter it begins.
    if (name.size() >= 5 && is_prefix(const_string("--"), name))
        for (parameter_row const& row : parameters())
            if (is_prefix(name, const_string(row.cla_name))) {
                suggest(arg, row, value);
                return;
            }
}

} // namespace

void set_warning_stream(std::ostream* os) { s_warning_stream = os; }

std::ostream& warning_stream() { return s_warning_stream ? *s_warning_stream : std::cerr; }

parameter_word const* find_word(parameter_row const& row, const_string word) {
    if (!row.words)
        return nullptr;
    for (parameter_word const* w = row.words; w->word; ++w)
        if (same_word(word, const_string(w->word)))
            return w;
    return nullptr;
}

// A yes/no parameter that takes further words takes them exactly, too.
bool has_exact_word(parameter_row const& row, const_string value) {
    if (row.words)
        for (parameter_word const* w = row.words; w->word; ++w)
            if (value == const_string(w->word))
                return true;
    return false;
}

void warn_about_value(parameter_row const& row, const_string value, bool from_command_line) {
    if (value.is_empty())
        return;
    bool taken = true;
    if (row.kind == kind_yes_no)
        taken = value == const_string("yes") || value == const_string("no") ||
                has_exact_word(row, value);
    else if (row.kind == kind_word)
        taken = find_word(row, value) != nullptr;
    if (taken)
        return;
    warning() << '"' << (from_command_line ? row.cla_name : row.env_name) << '=' << value
              << "\" is read as the default, " << row.default_value << "; the values are: ";
    write_values(warning_stream(), row);
    warning_stream() << '\n';
}

void warn_about_arguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            continue;
        explain_argument(i, argc, argv);
    }
    warning_stream().flush();
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
