// XML escaping of names and texts.
#include <ravix/test/xml_printer.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string escaped(std::string const& text) {
    std::ostringstream os;
    ravix::unit_test::print_escaped(os, text);
    return os.str();
}

} // namespace

TEST(print_escaped, replaces_reserved_characters_and_keeps_the_rest) {
    struct {
        std::string text;
        std::string expected;
    } const cases[] = {
        {"", ""},
        {"a<b & c", "a&lt;b &amp; c"},
        {"\"", "&quot;"},
        {"it's", "it&apos;s"},
        {"x>y", "x&gt;y"},
        {"tab\tnew\nline\rcr", "tab\tnew\nline\rcr"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(escaped(c.text), c.expected) << c.text;
}

TEST(print_escaped, shows_bytes_xml_cannot_carry_as_control_pictures) {
    EXPECT_EQ(escaped(std::string("a\0b", 3)), "a&#x2400;b");
    EXPECT_EQ(escaped("\x1b[0m"), "&#x241B;[0m");
    EXPECT_EQ(escaped("\x01\x1f"), "&#x2401;&#x241F;");
}

// Found by fuzzing: a byte that starts no well-formed UTF-8 character made
// the whole XML document unreadable.
TEST(print_escaped, replaces_bytes_outside_well_formed_utf8) {
    struct {
        std::string text;
        std::string expected;
    } const cases[] = {
        {"\x81", "&#xFFFD;"},                         // the fuzzer's input: a lone continuation
        {"caf\xe9", "caf&#xFFFD;"},                   // Latin-1 text
        {"\xc3", "&#xFFFD;"},                         // a sequence cut by the end of the text
        {"\xe2\x82x", "&#xFFFD;&#xFFFD;x"},           // a sequence cut by another character
        {"\xc0\xaf", "&#xFFFD;&#xFFFD;"},             // an overlong '/'
        {"\xed\xa0\x80", "&#xFFFD;&#xFFFD;&#xFFFD;"}, // a surrogate
        {"\xef\xbf\xbe", "&#xFFFD;&#xFFFD;&#xFFFD;"}, // U+FFFE
        {"\xf4\x90\x80\x80", "&#xFFFD;&#xFFFD;&#xFFFD;&#xFFFD;"}, // beyond U+10FFFF
        {"\xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbd",
         "\xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbd"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(escaped(c.text), c.expected) << c.text;
}
