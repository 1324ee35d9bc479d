// XML escaping of names and texts written into the XML log and report.
#include <ravix/test/xml_printer.hpp>

#include <ravix/test/fixed_mapping.hpp>

#include <cstddef>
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

// The length of the well-formed UTF-8 sequence of one XML character that
// starts with a non-ASCII byte at it, or 0. Overlong forms, surrogates,
// U+FFFE, U+FFFF and code points beyond U+10FFFF are not characters of a
// well-formed document.
std::size_t utf8_char_length(char const* it, char const* end) {
    unsigned char const lead = static_cast<unsigned char>(*it);
    std::size_t const n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (n == 0 || lead > 0xF4 || static_cast<std::size_t>(end - it) < n)
        return 0;
    unsigned long code_point = lead & (0x7Fu >> n);
    for (std::size_t k = 1; k < n; ++k) {
        unsigned char const c = static_cast<unsigned char>(it[k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        code_point = (code_point << 6) | (c & 0x3Fu);
    }
    bool const shortest = n == 2 || (n == 3 && code_point >= 0x800) || code_point >= 0x10000;
    bool const allowed = code_point <= 0x10FFFF &&
                         !(code_point >= 0xD800 && code_point <= 0xDFFF) && code_point != 0xFFFE &&
                         code_point != 0xFFFF;
    return shortest && allowed ? n : 0;
}

} // namespace

void print_escaped(std::ostream& where_to, const_string value) {
    static fixed_mapping<char, char const*> const char_type(
        {{'<', "lt"}, {'>', "gt"}, {'&', "amp"}, {'\'', "apos"}, {'"', "quot"}}, nullptr);

    for (char const* it = value.begin(); it != value.end(); ++it) {
        char const c = *it;
        // A byte outside any well-formed UTF-8 character (Latin-1 text, a
        // cut sequence) would make the whole document unreadable: it is
        // shown as the replacement character U+FFFD instead.
        if (static_cast<unsigned char>(c) >= 0x80) {
            std::size_t const n = utf8_char_length(it, value.end());
            if (n == 0) {
                where_to.write("&#xFFFD;", 8);
            } else {
                where_to.write(it, static_cast<std::streamsize>(n));
                it += n - 1;
            }
            continue;
        }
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
