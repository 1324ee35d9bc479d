// Fuzz target of print_escaped: whatever the text, what it writes must be
// well-formed XML character data, usable both as element content and inside
// a quoted attribute value, and must give back the text where the text was
// representable.
#include <ravix/test/xml_printer.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// The length of the well-formed UTF-8 sequence of one XML character at s,
// or 0 when there is none.
std::size_t xml_char_length(std::string const& s, std::size_t i) {
    unsigned char const c0 = static_cast<unsigned char>(s[i]);
    if (c0 < 0x80)
        return (c0 >= 0x20 || c0 == '\t' || c0 == '\n' || c0 == '\r') ? 1 : 0;
    std::size_t n = c0 >= 0xF0 ? 4 : c0 >= 0xE0 ? 3 : c0 >= 0xC2 ? 2 : 0;
    if (n == 0 || c0 > 0xF4 || i + n > s.size())
        return 0;
    unsigned long cp = c0 & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        unsigned char const c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    bool const shortest = (n == 2) || (n == 3 && cp >= 0x800) || (n == 4 && cp >= 0x10000);
    bool const allowed =
        cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) && cp != 0xFFFE && cp != 0xFFFF;
    return shortest && allowed ? n : 0;
}

void check_well_formed(std::string const& out) {
    std::size_t i = 0;
    while (i < out.size()) {
        char const c = out[i];
        if (c == '<' || c == '>' || c == '"' || c == '\'')
            std::abort();
        if (c == '&') {
            std::size_t const end = out.find(';', i);
            if (end == std::string::npos)
                std::abort();
            std::string const name = out.substr(i + 1, end - i - 1);
            bool const named =
                name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot";
            bool const reference =
                name.size() > 2 && name[0] == '#' && name[1] == 'x' &&
                name.find_first_not_of("0123456789ABCDEFabcdef", 2) == std::string::npos;
            if (!named && !reference)
                std::abort();
            if (reference) {
                unsigned long const cp = std::strtoul(name.c_str() + 2, nullptr, 16);
                if (cp < 0x20 || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp >= 0xFFFF)
                    std::abort();
            }
            i = end + 1;
            continue;
        }
        std::size_t const n = xml_char_length(out, i);
        if (n == 0)
            std::abort();
        i += n;
    }
}

// The text back from what print_escaped wrote, with the five named entities
// undone; character references stand for bytes that had no XML form.
std::string unescaped(std::string const& out) {
    std::string text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '&') {
            text += out[i];
            continue;
        }
        std::size_t const end = out.find(';', i);
        std::string const name = out.substr(i + 1, end - i - 1);
        text += name == "lt"     ? "<"
                : name == "gt"   ? ">"
                : name == "amp"  ? "&"
                : name == "apos" ? "'"
                : name == "quot" ? "\""
                                 : "?";
        i = end;
    }
    return text;
}

// The text with every byte that has no XML form replaced as unescaped()
// gives it back.
std::string representable(std::string const& in) {
    std::string text;
    std::size_t i = 0;
    while (i < in.size()) {
        std::size_t const n = xml_char_length(in, i);
        if (n == 0) {
            text += '?';
            ++i;
        } else {
            text.append(in, i, n);
            i += n;
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, std::size_t size) {
    std::string const in(reinterpret_cast<char const*>(data), size);
    std::ostringstream os;
    ravix::unit_test::print_escaped(
        os, ravix::unit_test::const_string(in.data(), in.data() + in.size()));
    std::string const out = os.str();
    check_well_formed(out);
    if (unescaped(out) != representable(in))
        std::abort();
    return 0;
}
