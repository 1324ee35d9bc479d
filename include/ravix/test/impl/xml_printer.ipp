// XML escaping of names and texts written into the XML log and report.
#include <ravix/test/xml_printer.hpp>

#include <ravix/test/fixed_mapping.hpp>

#include <ostream>

namespace ravix {
namespace unit_test {

namespace {

// Control characters other than tab, newline and carriage return cannot
// appear in an XML 1.0 document at all, not even as character references.
// They are shown as their picture in Unicode's Control Pictures block
// (U+2400 + code: NUL as U+2400, ESC as U+241B), so the document stays
// readable and the byte stays recognisable.
bool is_forbidden_in_xml(char c) {
    unsigned char const u = static_cast<unsigned char>(c);
    return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

void print_control_picture(std::ostream& os, char c) {
    static char const digits[] = "0123456789ABCDEF";
    unsigned char const u = static_cast<unsigned char>(c);
    char const reference[] = {'&', '#', 'x', '2', '4', digits[u >> 4], digits[u & 0xF], ';'};
    os.write(reference, sizeof reference);
}

} // namespace

void print_escaped(std::ostream& where_to, const_string value) {
    static fixed_mapping<char, char const*> const char_type(
        {{'<', "lt"}, {'>', "gt"}, {'&', "amp"}, {'\'', "apos"}, {'"', "quot"}}, nullptr);

    for (char c : value) {
        if (is_forbidden_in_xml(c)) {
            print_control_picture(where_to, c);
            continue;
        }
        char const* entity = char_type[c];
        if (entity)
            where_to << '&' << entity << ';';
        else
            where_to.put(c);
    }
}

} // namespace unit_test
} // namespace ravix
