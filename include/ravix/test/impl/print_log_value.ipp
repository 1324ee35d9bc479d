// The library's value printers: characters, C strings, and floating-point
// values in their shortest exact form.
#include <ravix/test/print_log_value.hpp>

#include <cctype>
#include <charconv>
#include <ios>
#include <ostream>

namespace ravix {
namespace test_tools {
namespace tt_detail {

namespace {

template <typename F> void write_shortest(std::ostream& os, F value) {
    // Comfortably above the longest shortest form of a long double.
    char text[64];
    std::to_chars_result const r = std::to_chars(text, text + sizeof text - 1, value);
    *r.ptr = '\0';
    os << text;
}

// One code point as UTF-8; what no code point can be becomes '?'.
void write_utf8(std::ostream& os, unsigned long cp) {
    char bytes[4];
    int n = 0;
    if (cp < 0x80) {
        bytes[n++] = static_cast<char>(cp);
    } else if (cp < 0x800) {
        bytes[n++] = static_cast<char>(0xC0 | (cp >> 6));
        bytes[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000 && (cp < 0xD800 || cp > 0xDFFF)) {
        bytes[n++] = static_cast<char>(0xE0 | (cp >> 12));
        bytes[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp >= 0x10000 && cp < 0x110000) {
        bytes[n++] = static_cast<char>(0xF0 | (cp >> 18));
        bytes[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        bytes[n++] = '?';
    }
    os.write(bytes, n);
}

} // namespace

void print_floating(std::ostream& os, float value) { write_shortest(os, value); }
void print_floating(std::ostream& os, double value) { write_shortest(os, value); }
void print_floating(std::ostream& os, long double value) { write_shortest(os, value); }

void print_unprintable(std::ostream& os) { os << "(no operator<< for this type)"; }

void print_log_value<char>::operator()(std::ostream& os, char c) {
    if (std::isprint(static_cast<unsigned char>(c)))
        os << '\'' << c << '\'';
    else
        os << std::hex << std::showbase << static_cast<int>(c);
}

void print_log_value<unsigned char>::operator()(std::ostream& os, unsigned char c) {
    os << std::hex << std::showbase << static_cast<int>(c);
}

void print_log_value<char const*>::operator()(std::ostream& os, char const* s) {
    os << (s ? s : "null string");
}

void print_log_value<wchar_t const*>::operator()(std::ostream& os, wchar_t const* s) {
    if (!s) {
        os << "null string";
        return;
    }
    for (; *s; ++s)
        write_utf8(os, static_cast<unsigned long>(*s));
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix
