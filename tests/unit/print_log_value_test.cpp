// How checks show values: the library's printers, the shortest exact form of
// floating-point values, the placeholder for types without operator<<, and
// a printer of the user's own.
#include <ravix/test/print_log_value.hpp>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using ravix::test_tools::tt_detail::print_log_value;
using ravix::test_tools::tt_detail::print_with_printer_of;

namespace {

// Checks the text that values take when printed, by writing each one into a fresh string stream
// and comparing the result with an exact expected string. The helper here goes through
// print_with_printer_of, so built-in types, containers and user types share one entry point; two
// tests call a printer or print_utf8_units directly, to look at stream state or raw bytes. A new
// stream per call keeps formatting left by one value out of the next expectation.
template <typename T> std::string printed(T const& value) {
    std::ostringstream os;
    print_with_printer_of(os, value);
    return os.str();
}

// Has neither an operator<< nor a print_log_value of its own, which is what leads to the
// placeholder.
struct opaque {};

struct point {
    int x, y;
};

} // namespace

namespace ravix {
namespace test_tools {
namespace tt_detail {
// The specialization must stand in the namespace of the primary template and come before the first
// use that would instantiate it for point.
template <> struct print_log_value<point> {
    void operator()(std::ostream& os, point const& p) { os << "(" << p.x << ", " << p.y << ")"; }
};
} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

TEST(print_log_value, characters_printable_quoted_others_in_hexadecimal) {
    // The last row relies on a signed char and a 32-bit int: '\xff' is then -1, whose bit pattern
    // is 0xffffffff.
    struct {
        char c;
        char const* expected;
    } const cases[] = {
        {'z', "'z'"},           {' ', "' '"}, {'\'', "'''"}, {'\n', "0xa"},
        {'\x7f', "0x7f"},       {'\0', "0"}, // a zero has no base prefix in hexadecimal
        {'\xff', "0xffffffff"},              // a negative char, as the signed integer it is
    };
    // The cast puts the character's code in the failure message, where a raw newline or zero byte
    // would be unreadable.
    for (auto const& c : cases)
        EXPECT_EQ(printed(c.c), c.expected) << static_cast<int>(c.c);
}

TEST(print_log_value, unsigned_characters_always_in_hexadecimal) {
    // 65 is the printable 'A' in ASCII, yet it gives 0x41: unlike char, this type gets no quoted
    // form.
    struct {
        unsigned char c;
        char const* expected;
    } const cases[] = {{65, "0x41"}, {10, "0xa"}, {255, "0xff"}, {0, "0"}};
    for (auto const& c : cases)
        EXPECT_EQ(printed(c.c), c.expected) << static_cast<int>(c.c);
}

TEST(print_log_value, character_printers_leave_the_stream_in_hexadecimal) {
    std::ostringstream os;
    // Called directly so that the stream's state afterwards can be seen: base and prefix stay set,
    // and the plain 255 that follows comes out as 0xff.
    print_log_value<char>()(os, '\n');
    os << 255;
    EXPECT_EQ(os.str(), "0xa0xff");
}

TEST(print_log_value, strings_and_null_strings) {
    char const* const null_narrow = nullptr;
    wchar_t const* const null_wide = nullptr;
    char mutable_text[] = "mutable";
    EXPECT_EQ(printed("abc"), "abc");
    // Without the cast T would be deduced as an array of one char; the cast makes this the pointer
    // case.
    EXPECT_EQ(printed(static_cast<char const*>("")), "");
    EXPECT_EQ(printed(null_narrow), "null string");
    EXPECT_EQ(printed(static_cast<char*>(mutable_text)), "mutable");
    EXPECT_EQ(printed(null_wide), "null string");
    // The three characters beyond ASCII take two, three and four bytes in UTF-8, so each longer
    // encoding length is covered.
    EXPECT_EQ(printed(L"wide \u00e9\u20ac\U0001F600"), "wide \xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
    EXPECT_EQ(printed(std::string("a std::string")), "a std::string");
}

TEST(print_log_value, floating_point_in_its_shortest_exact_form) {
    // Shortest means the fewest digits that still read back as the same value: 0.1 + 0.2 needs 17
    // digits to differ from 0.3, while 1.0 / 3 needs 16.
    struct {
        double value;
        char const* expected;
    } const cases[] = {
        {1.5, "1.5"}, {0.1 + 0.2, "0.30000000000000004"}, {100.0, "100"}, {1e100, "1e+100"},
        {-0.0, "-0"}, {1.0 / 3, "0.3333333333333333"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(printed(c.value), c.expected);
    // The digits are chosen for float precision; widened to double first, the value would need
    // 0.10000000149011612.
    EXPECT_EQ(printed(0.1f), "0.1");
    EXPECT_EQ(printed(2.5L), "2.5");
}

TEST(print_log_value, the_stream_formatting_does_not_change_floating_point_values) {
    std::ostringstream os;
    // With these settings a plain insertion would show only two decimals and lose the last digit
    // of 0.125.
    os.precision(2);
    os << std::fixed;
    print_with_printer_of(os, 0.125);
    EXPECT_EQ(os.str(), "0.125");
}

TEST(print_log_value, a_type_without_output_operator_gets_a_placeholder) {
    EXPECT_EQ(printed(opaque()), "(no operator<< for this type)");
    EXPECT_EQ(printed(nullptr), "nullptr");
}

TEST(print_log_value, a_printer_of_the_users_own_is_used) {
    EXPECT_EQ(printed(point{1, 2}), "(1, 2)");
}

TEST(print_log_value, ranges_cut_after_sixteen_elements_with_their_size) {
    // Sixteen is the last length shown in full and without a size; the seventeenth element turns
    // into "..." and brings the total count with it.
    std::vector<int> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back(i);
    std::vector<int> seventeen = sixteen;
    seventeen.push_back(16);
    EXPECT_EQ(printed(std::vector<int>()), "{}");
    EXPECT_EQ(printed(std::vector<int>{7}), "{7}");
    EXPECT_EQ(printed(sixteen), "{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}");
    EXPECT_EQ(printed(seventeen),
              "{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, ...} (17 elements)");
}

TEST(print_log_value, tuples_optionals_and_their_nesting) {
    struct {
        // Held as text because the rows print values of different types; each is printed while the
        // table is built, and one loop compares them all.
        std::string actual;
        char const* expected;
    } const cases[] = {
        {printed(std::make_pair(1, 2.5)), "(1, 2.5)"},
        {printed(std::make_tuple()), "()"},
        {printed(std::make_tuple(std::string("s"), 'c', static_cast<signed char>(-1))),
         "(s, 'c', -1)"},
        {printed(std::optional<int>()), "nullopt"},
        {printed(std::optional<std::pair<int, int>>(std::make_pair(1, 2))), "(1, 2)"},
        {printed(std::map<int, std::vector<char>>{{1, {'a', '\n'}}}), "{(1, {'a', 0xa})}"},
        // a hexadecimal character leaves the next element in decimal
        {printed(std::make_tuple(static_cast<unsigned char>(16), 16)), "(0x10, 16)"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(print_log_value, unicode_strings_as_utf8_invalid_units_escaped) {
    // The first two units form a surrogate pair: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
    // 0xDC00 after the dash has no high half before it and is escaped.
    char16_t const pair_and_lone[] = {0xD83D, 0xDE00, u'-', 0xDC00, 0};
    // A surrogate is no valid UTF-32 unit, 0x10FFFF is the last code point, and 0x110000 is one
    // past it, which needs the eight-digit escape.
    char32_t const surrogate_and_beyond[] = {0xD800, 0x10FFFF, 0x110000, 0};
    // 0xC0 0x80 is an overlong form of zero, and 0xE2 0x82 lacks its third byte. Each bad byte is
    // escaped singly, so the 'a' between them survives.
    unsigned char const overlong_and_cut[] = {0xC0, 0x80, 'a', 0xE2, 0x82};
    std::ostringstream utf8;
    ravix::test_tools::tt_detail::print_utf8_units(utf8, overlong_and_cut,
                                                   overlong_and_cut + sizeof overlong_and_cut);
    struct {
        std::string actual;
        char const* expected;
    } const cases[] = {
        {printed(static_cast<char16_t const*>(pair_and_lone)), "\xF0\x9F\x98\x80-\\uDC00"},
        {printed(surrogate_and_beyond), "\\uD800\xF4\x8F\xBF\xBF\\U00110000"},
        {printed(std::u16string(u"\u00e9")), "\xC3\xA9"},
        {printed(static_cast<char32_t const*>(nullptr)), "null string"},
        {utf8.str(), "\\u00C0\\u0080a\\u00E2\\u0082"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}
