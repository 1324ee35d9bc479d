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
