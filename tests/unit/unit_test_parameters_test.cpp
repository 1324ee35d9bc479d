// The conversions of numeric parameter values: the lenient one of the
// memory-leak value and the strict one of the random seed.
#include <ravix/test/impl/unit_test_parameters_internal.hpp>
#include <ravix/test/unit_test_parameters.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <string>

using ravix::unit_test::const_string;
using ravix::unit_test::ut_detail::interpret_long;
using ravix::unit_test::ut_detail::interpret_unsigned;

// Pins down two numeric conversions that treat bad input in opposite ways. interpret_long takes
// what it can: an optional minus and the leading digits, 0 if there are none, and the nearest
// limit when the number is too large. interpret_unsigned accepts a text only as a whole and throws
// bad_lexical_cast otherwise. Both take a character range, so each is also tried on part of a
// longer array.
TEST(interpret_long, reads_an_optional_minus_and_the_digits_that_follow) {
    struct {
        char const* text;
        long value;
    } const cases[] = {
        {"0", 0},
        {"7", 7},
        {"-5", -5},
        {"-0", 0},
        {"007", 7},
        {"123456789", 123456789},
        // Reading stops at the first character that is not a digit.
        {"12abc", 12},
        {"3 4", 3},
        {"-8.5", -8},
        {"abc", 0},
        {"-", 0},
        {"--5", 0},
        {"+5", 0},
        {" 5", 0},
        {"", 0},
        // The ends of the range, and beyond them held at the limit.
        {"9223372036854775807", LONG_MAX},
        {"-9223372036854775808", LONG_MIN},
        {"9223372036854775808", LONG_MAX},
        {"-9223372036854775809", LONG_MIN},
        {"99999999999999999999999999999", LONG_MAX},
        {"-99999999999999999999999999999", LONG_MIN},
        {"18446744073709551616", LONG_MAX}, // would wrap to 0 in unsigned long
    };
    // The limits are spelled out as digits in the table, so with a narrower long the rows at the
    // ends would expect the wrong values.
    static_assert(LONG_MAX == 9223372036854775807L, "the table assumes a 64-bit long");
    for (auto const& c : cases)
        EXPECT_EQ(interpret_long(c.text), c.value) << '"' << c.text << '"';
}

TEST(interpret_long, reads_only_the_range_it_is_given) {
    // The range covers "12" and has no terminator after it; a conversion that ran on to the null
    // would return 12345.
    char const text[] = "12345";
    EXPECT_EQ(interpret_long(const_string(text, 2)), 12);
}

// A leading plus is accepted here, while interpret_long reads "+5" as 0.
TEST(interpret_unsigned, accepts_a_whole_unsigned_decimal_number) {
    struct {
        char const* text;
        unsigned value;
    } const cases[] = {
        {"0", 0}, {"7", 7}, {"42", 42}, {"007", 7}, {"+5", 5}, {"4294967295", UINT_MAX},
    };
    static_assert(UINT_MAX == 4294967295u, "the table assumes a 32-bit unsigned");
    for (auto const& c : cases)
        EXPECT_EQ(interpret_unsigned(c.text), c.value) << '"' << c.text << '"';
}

// Even "-0" is refused, although its value would fit, and so is white space at either end.
// 4294967296 is one above the largest 32-bit value and must throw, not wrap to 0.
TEST(interpret_unsigned, throws_bad_lexical_cast_for_anything_else) {
    char const* const cases[] = {
        "",    " 42",  "42 ", "4 2",        "42x",
        "abc", "x42",  "-1",  "-0",         "+",
        "+-1", "0x10", "1e3", "4294967296", "99999999999999999999",
        "\t1", "1\n",  "4.0",
    };
    for (char const* text : cases)
        EXPECT_THROW(interpret_unsigned(text), ravix::bad_lexical_cast) << '"' << text << '"';
}

TEST(interpret_unsigned, reads_only_the_range_it_is_given) {
    // As a whole this text would throw because of the letters; the two-character range is a
    // complete number.
    char const text[] = "12abc";
    EXPECT_EQ(interpret_unsigned(const_string(text, 2)), 12u);
}

TEST(bad_lexical_cast, is_a_bad_cast_with_the_fixed_text) {
    ravix::bad_lexical_cast const error;
    // Binding to the base proves the inheritance, and calling what() through it shows that the
    // text survives a catch of std::bad_cast.
    std::bad_cast const& base = error;
    EXPECT_STREQ(base.what(),
                 "bad lexical cast: source type value could not be interpreted as target");
}
