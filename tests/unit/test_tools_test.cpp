// The C string helpers and the comparisons behind the check macros, as
// tables of cases.
#include <ravix/test/check_helpers.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace ravix::test_tools::tt_detail;

// Null and the empty string are different values here: null equals null and nothing else, in
// either position.
TEST(equal_impl, narrow_strings_by_content_null_equal_only_to_null) {
    struct {
        char const* left;
        char const* right;
        bool expected;
    } const cases[] = {
        {nullptr, nullptr, true}, {nullptr, "", false},  {"", nullptr, false}, {"", "", true},
        {"abc", "abc", true},     {"abc", "abd", false}, {"abc", "ab", false},
    };
    for (auto const& c : cases) {
        auto const r = equal_impl(c.left, c.right);
        // Null is replaced by a word for the failure text, because writing a null char pointer to
        // a standard stream is undefined.
        EXPECT_EQ(r.value, c.expected)
            << (c.left ? c.left : "null") << " / " << (c.right ? c.right : "null");
        // The result carries no text of its own, even when the strings differ.
        EXPECT_FALSE(r.has_message());
    }
}

// The same rules for wchar_t, with one row whose characters lie outside ASCII.
TEST(equal_impl, wide_strings_by_content_null_equal_only_to_null) {
    struct {
        wchar_t const* left;
        wchar_t const* right;
        bool expected;
    } const cases[] = {
        {nullptr, nullptr, true}, {nullptr, L"", false},
        {L"x", nullptr, false},   {L"\u00e9t\u00e9", L"\u00e9t\u00e9", true},
        {L"a", L"b", false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(equal_impl(c.left, c.right).value, c.expected);
}

// The first two characters of the value are dropped and the rest is compared with the name, case
// included. "= X" leaves "X", which equals the name, so X is not defined; "= XY" leaves "XY", so
// it is. For "=" nothing is left, which differs from "X" but equals an empty name.
TEST(is_defined_impl, a_symbol_is_defined_unless_it_expands_to_its_own_name) {
    struct {
        char const* name;
        char const* value;
        bool expected;
    } const cases[] = {
        {"X", "= X", false}, {"X", "= 1", true}, {"X", "= XY", true},
        {"X", "= ", true},   {"X", "=", true}, // shorter than two characters: all of it is dropped
        {"", "=", false},    {"", "", false},    {"LONG_NAME", "= LONG_NAME", false},
        {"X", "= x", true},
    };
    for (auto const& c : cases)
        EXPECT_EQ(is_defined_impl(c.name, c.value), c.expected) << c.name << " " << c.value;
}

// The built-in == converts -1 to unsigned and finds it equal to 0xFFFFFFFF, and likewise -1LL
// equal to ~0ull; these comparisons must go by the mathematical value instead.
TEST(equal_values, integers_of_different_signedness_compare_by_value) {
    EXPECT_FALSE(equal_values(-1, 0xFFFFFFFFu));
    EXPECT_FALSE(equal_values(0xFFFFFFFFu, -1));
    EXPECT_FALSE(equal_values(static_cast<short>(-1), static_cast<unsigned short>(65535)));
    EXPECT_FALSE(equal_values(-1LL, ~0ull));
    // An unsigned size compares with a plain int literal, with no cast needed in the check.
    EXPECT_TRUE(equal_values(std::string("abc").size(), 3));
    EXPECT_TRUE(equal_values(7, 7u));
    EXPECT_TRUE(equal_values(static_cast<unsigned char>(200), 200));
    EXPECT_TRUE(equal_values('a', 97u));
    EXPECT_TRUE(equal_values(true, 1));
}

TEST(equal_values, strings_compare_by_content) {
    char const* const null_string = nullptr;
    // An array of its own, so its address differs from that of the literal and a comparison of
    // pointers would fail.
    char buffer[] = "abc";
    std::string const s("abc");
    EXPECT_TRUE(equal_values("abc", static_cast<char const*>(buffer)));
    EXPECT_TRUE(equal_values(buffer, "abc"));
    EXPECT_TRUE(equal_values(s, "abc"));
    EXPECT_TRUE(equal_values("abc", s));
    EXPECT_TRUE(equal_values(s, static_cast<char*>(buffer)));
    // A null C string differs from every string object, the empty one included, and equals only
    // another null.
    EXPECT_FALSE(equal_values(s, null_string));
    EXPECT_FALSE(equal_values(null_string, std::string()));
    EXPECT_TRUE(equal_values(null_string, null_string));
    EXPECT_FALSE(equal_values("abc", "abd"));
    EXPECT_TRUE(equal_values(L"w", static_cast<wchar_t const*>(L"w")));
}

// The operator is a template argument and cannot be looped over, so each row calls all five in its
// initialiser and the loop below merely compares the stored answers.
TEST(compare_values, every_operator_with_the_operand_rules_of_equality) {
    using namespace ravix::test_tools::tt_detail;
    char const* const null_string = nullptr;
    std::string const b("b");
    // lt, le, gt, ge, ne for each pair
    struct {
        // These five flags, the calls in actual and the array expected in the loop must keep one
        // order: lt, le, gt, ge, ne. In the first row the built-in < would turn -1 into 4294967295
        // and answer false; in the second, ~0ull and -1 would come out equal.
        bool lt, le, gt, ge, ne;
        bool actual[5];
    } const cases[] = {
        // -1 sorts before every unsigned value
        {true,
         true,
         false,
         false,
         true,
         {compare_values<check_lt>(-1, 1u), compare_values<check_le>(-1, 1u),
          compare_values<check_gt>(-1, 1u), compare_values<check_ge>(-1, 1u),
          compare_values<check_ne>(-1, 1u)}},
        {false,
         false,
         true,
         true,
         true,
         {compare_values<check_lt>(~0ull, -1), compare_values<check_le>(~0ull, -1),
          compare_values<check_gt>(~0ull, -1), compare_values<check_ge>(~0ull, -1),
          compare_values<check_ne>(~0ull, -1)}},
        // C strings by content
        {true,
         true,
         false,
         false,
         true,
         {compare_values<check_lt>("a", "b"), compare_values<check_le>("a", "b"),
          compare_values<check_gt>("a", "b"), compare_values<check_ge>("a", "b"),
          compare_values<check_ne>("a", "b")}},
        {false,
         true,
         false,
         true,
         false,
         {compare_values<check_lt>(u"x", u"x"), compare_values<check_le>(u"x", u"x"),
          compare_values<check_gt>(u"x", u"x"), compare_values<check_ge>(u"x", u"x"),
          compare_values<check_ne>(u"x", u"x")}},
        // a prefix sorts first
        {true,
         true,
         false,
         false,
         true,
         {compare_values<check_lt>(U"ab", U"abc"), compare_values<check_le>(U"ab", U"abc"),
          compare_values<check_gt>(U"ab", U"abc"), compare_values<check_ge>(U"ab", U"abc"),
          compare_values<check_ne>(U"ab", U"abc")}},
        // a null string sorts before every string and equals none
        {true,
         true,
         false,
         false,
         true,
         {compare_values<check_lt>(null_string, b), compare_values<check_le>(null_string, b),
          compare_values<check_gt>(null_string, b), compare_values<check_ge>(null_string, b),
          compare_values<check_ne>(null_string, b)}},
        {false,
         false,
         true,
         true,
         true,
         {compare_values<check_lt>(b, null_string), compare_values<check_le>(b, null_string),
          compare_values<check_gt>(b, null_string), compare_values<check_ge>(b, null_string),
          compare_values<check_ne>(b, null_string)}},
        // a string object against a C string
        {false,
         false,
         true,
         true,
         true,
         {compare_values<check_lt>(b, "a"), compare_values<check_le>(b, "a"),
          compare_values<check_gt>(b, "a"), compare_values<check_ge>(b, "a"),
          compare_values<check_ne>(b, "a")}},
    };
    // Counts from 0 for the failure text: "row 5, operator 0" is the null string < "b".
    int row = 0;
    for (auto const& c : cases) {
        bool const expected[] = {c.lt, c.le, c.gt, c.ge, c.ne};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.actual[i], expected[i]) << "row " << row << ", operator " << i;
        ++row;
    }
}

// The difference must fit the percentage of both values. For 100 and 101 it is 1% of one and about
// 0.99% of the other, so 1 is enough; for 100 and 102 it is 2% of the smaller, so it is not.
TEST(close_values, the_difference_is_within_the_percentage_of_each_value) {
    double const nan = std::numeric_limits<double>::quiet_NaN();
    double const inf = std::numeric_limits<double>::infinity();
    // No percentage of zero reaches 1e-300. Equal infinities are close although their difference
    // is NaN, but an infinity is not close to 1e308 even at a huge percentage. NaN is close to
    // nothing, itself included.
    struct {
        double left, right, pct;
        bool expected;
    } const cases[] = {
        {1.5, 1.6, 0.01, false},  {100, 100.5, 1, true},
        {100, 101, 1, true},      {100, 102, 1, false},
        {0, 0, 0, true},          {0, 1e-300, 50, false},
        {-1, 1, 300, true},       {1, nan, 100, false},
        {inf, inf, 1, true},      {1e-320, 1e-320, 0, true},
        {-inf, -inf, 1, true},    {inf, -inf, 1, false},
        {inf, 1e308, 1e9, false}, {-1e308, -inf, 1e9, false},
        {nan, nan, 100, false},   {inf, nan, 100, false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(close_values(c.left, c.right, c.pct), c.expected)
            << c.left << " " << c.right << " " << c.pct;
    // 1 is 10% of 10 and about 9.1% of 11, so 10 is just enough; with 12 the difference is 20% of
    // 10.
    EXPECT_TRUE(close_values(10, 11, 10)); // integers: computed in floating point
    EXPECT_FALSE(close_values(10, 12, 10));
    EXPECT_TRUE(close_values(1.0f, 1.00001f, 0.01));
}

// The limit itself is included: -1e-6 passes at 1e-6, and 0 passes at 0. Comparisons with NaN are
// false, so NaN is not small.
TEST(small_value, the_magnitude_is_at_most_the_tolerance) {
    EXPECT_TRUE(small_value(1e-7, 1e-6));
    EXPECT_TRUE(small_value(-1e-6, 1e-6));
    EXPECT_FALSE(small_value(-2e-6, 1e-6));
    EXPECT_TRUE(small_value(0, 0));
    EXPECT_FALSE(small_value(std::nan(""), 1.0));
}

// The value keeps the width of its own type before it is widened: a signed char of -1 gives 0xFF,
// where direct conversion to 64 bits would set every bit. The second row takes int as 32 bits
// wide.
TEST(bits_of, integers_and_enumerations_as_their_own_bit_patterns) {
    enum class colour : unsigned char { red = 0x81 };
    EXPECT_EQ(bits_of(static_cast<signed char>(-1)), 0xFFull);
    EXPECT_EQ(bits_of(-1), 0xFFFFFFFFull);
    EXPECT_EQ(bits_of(colour::red), 0x81ull);
    EXPECT_EQ(bits_of(true), 1ull);
}
