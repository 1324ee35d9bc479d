// The library's value printers: characters, C strings of every character
// type, and floating-point values in their shortest exact form.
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

// A code unit that is not valid where it stands.
void write_invalid_unit(std::ostream& os, unsigned long unit) {
    char text[12];
    static char const digits[] = "0123456789ABCDEF";
    int const width = unit > 0xFFFF ? 8 : 4;
    text[0] = '\\';
    text[1] = width == 8 ? 'U' : 'u';
    for (int i = 0; i < width; ++i)
        text[2 + i] = digits[(unit >> (4 * (width - 1 - i))) & 0xF];
    os.write(text, 2 + width);
}

bool is_high_surrogate(unsigned long u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low_surrogate(unsigned long u) { return u >= 0xDC00 && u <= 0xDFFF; }

template <typename C> std::size_t length_of(C const* s) {
    std::size_t n = 0;
    while (s[n])
        ++n;
    return n;
}

// The length of the UTF-8 sequence starting at p that encodes one code
// point validly (no overlong form, no surrogate, nothing above 0x10FFFF),
// or 0.
std::size_t valid_utf8_length(unsigned char const* p, unsigned char const* end) {
    unsigned char const b = *p;
    std::size_t n;
    unsigned long cp;
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - p) < n)
        return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return n;
}

} // namespace

void print_units(std::ostream& os, char16_t const* begin, char16_t const* end) {
    for (char16_t const* p = begin; p != end; ++p) {
        unsigned long const u = *p;
        if (is_high_surrogate(u) && p + 1 != end && is_low_surrogate(p[1])) {
            write_utf8(os, 0x10000 + ((u - 0xD800) << 10) +
                               (static_cast<unsigned long>(p[1]) - 0xDC00));
            ++p;
        } else if (is_high_surrogate(u) || is_low_surrogate(u)) {
            write_invalid_unit(os, u);
        } else {
            write_utf8(os, u);
        }
    }
}

void print_units(std::ostream& os, char32_t const* begin, char32_t const* end) {
    for (char32_t const* p = begin; p != end; ++p) {
        unsigned long const u = *p;
        if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
            write_invalid_unit(os, u);
        else
            write_utf8(os, u);
    }
}

void print_utf8_units(std::ostream& os, unsigned char const* begin, unsigned char const* end) {
    for (unsigned char const* p = begin; p != end;) {
        std::size_t const n = valid_utf8_length(p, end);
        if (n == 0) {
            write_invalid_unit(os, *p);
            ++p;
        } else {
            os.write(reinterpret_cast<char const*>(p), static_cast<std::streamsize>(n));
            p += n;
        }
    }
}

void print_log_value<char16_t const*>::operator()(std::ostream& os, char16_t const* s) {
    if (s)
        print_units(os, s, s + length_of(s));
    else
        os << "null string";
}

void print_log_value<char32_t const*>::operator()(std::ostream& os, char32_t const* s) {
    if (s)
        print_units(os, s, s + length_of(s));
    else
        os << "null string";
}

void print_floating(std::ostream& os, float value) { write_shortest(os, value); }
void print_floating(std::ostream& os, double value) { write_shortest(os, value); }
void print_floating(std::ostream& os, long double value) { write_shortest(os, value); }

void print_unprintable(std::ostream& os) { os << "(no operator<< for this type)"; }

void print_text(std::ostream& os, char const* text) { os << text; }

void print_range_end(std::ostream& os, std::size_t count) {
    os << ", ...} (" << count << " elements)";
}

unsigned long format_flags(std::ostream& os) { return static_cast<unsigned long>(os.flags()); }

void restore_format_flags(std::ostream& os, unsigned long flags) {
    os.flags(static_cast<std::ios_base::fmtflags>(flags));
}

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
