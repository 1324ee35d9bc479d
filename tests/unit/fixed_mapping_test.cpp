// The orderings of text ranges and the constant tables searched under them.
#include <ravix/test/fixed_mapping.hpp>

#include <gtest/gtest.h>

#include <functional>

using ravix::unit_test::case_ins_less;
using ravix::unit_test::const_string;
using ravix::unit_test::fixed_mapping;

namespace {

struct order_case {
    char const* x;
    char const* y;
    bool x_before_y;
    bool y_before_x;
};

} // namespace

TEST(basic_cstring_order, length_decides_before_characters_then_signed_bytes) {
    order_case const cases[] = {
        {"zz", "aaa", true, false},
        {"", "a", true, false},
        {"", "", false, false},
        {"abc", "abc", false, false},
        {"abc", "abd", true, false},
        {"abd", "acc", true, false}, // the first differing character decides
        {"B", "a", true, false},     // exact: upper case sorts before lower
        {"a", "A", false, true},
        {"\x80", "a", true, false}, // bytes compare as signed chars
        {"\xff", "\x01", true, false},
    };
    std::less<const_string> const less;
    for (order_case const& c : cases) {
        EXPECT_EQ(less(c.x, c.y), c.x_before_y) << c.x << " < " << c.y;
        EXPECT_EQ(less(c.y, c.x), c.y_before_x) << c.y << " < " << c.x;
    }
}

TEST(case_ins_less, length_decides_before_characters_then_letter_case_is_ignored) {
    order_case const cases[] = {
        {"zz", "aaa", true, false},
        {"ZZ", "aaa", true, false},
        {"ab", "AC", true, false},
        {"AB", "ac", true, false},
        {"message", "MESSAGE", false, false},
        {"MeSsAgE", "mEsSaGe", false, false},
        {"messag", "message", true, false},
        {"message", "messages", true, false},
        {"", "", false, false},
        {"_", "a", false, true},         // after upper-casing: '_' (0x5F) > 'A' (0x41)
        {"a\xe9", "a\xc9", false, true}, // bytes beyond ASCII keep their case
    };
    case_ins_less<char const> const less;
    for (order_case const& c : cases) {
        EXPECT_EQ(less(c.x, c.y), c.x_before_y) << c.x << " < " << c.y;
        EXPECT_EQ(less(c.y, c.x), c.y_before_x) << c.y << " < " << c.x;
    }
}

namespace {

// Given out of order, so the lookups also prove the table was sorted.
fixed_mapping<const_string, int> const& exact_table() {
    static fixed_mapping<const_string, int> const table(
        {{"delta", 4}, {"bravo", 2}, {"alpha", 1}, {"charlie", 3}, {"echo", 5}}, -1);
    return table;
}

fixed_mapping<const_string, int, case_ins_less<char const>> const& word_table() {
    static fixed_mapping<const_string, int, case_ins_less<char const>> const table(
        {{"warning", 3}, {"message", 2}, {"error", 4}, {"all", 0}}, -1);
    return table;
}

struct lookup_case {
    char const* key;
    int value;
};

} // namespace

TEST(fixed_mapping, finds_exactly_the_keys_it_holds) {
    // In length-first order the keys run echo, alpha, bravo, delta, charlie.
    lookup_case const cases[] = {
        {"alpha", 1},     {"bravo", 2},   {"charlie", 3},
        {"delta", 4},     {"echo", 5},    {"abc", -1}, // before the first entry
        {"", -1},                                      // before the first entry, empty
        {"beta", -1},                                  // between entries of the same length
        {"blpha", -1},                                 // between alpha and bravo
        {"charlie2", -1},                              // after the last entry
        {"zzzzzzz", -1},                               // after the last entry, same length
        {"Alpha", -1},                                 // exact comparison: letter case counts
        {"alph", -1},     {"alphaa", -1},
    };
    for (lookup_case const& c : cases)
        EXPECT_EQ(exact_table()[c.key], c.value) << c.key;
}

TEST(fixed_mapping, under_case_ins_less_finds_a_word_in_any_case_but_only_at_its_length) {
    lookup_case const cases[] = {
        {"MESSAGE", 2}, {"Message", 2}, {"message", 2},  {"mEsSaGe", 2}, {"messages", -1},
        {"messag", -1}, {"WARNING", 3}, {"Error", 4},    {"ALL", 0},     {"al", -1},
        {"", -1},       {"errors", -1}, {"massage", -1},
    };
    for (lookup_case const& c : cases)
        EXPECT_EQ(word_table()[c.key], c.value) << c.key;
}

TEST(fixed_mapping, with_a_single_entry_finds_only_that_key) {
    fixed_mapping<const_string, char const*> const table({{"only", "found"}}, "absent");
    lookup_case const cases[] = {{"only", 1}, {"", 0},     {"onl", 0},  {"onlz", 0},
                                 {"onla", 0}, {"ONLY", 0}, {"only ", 0}};
    for (lookup_case const& c : cases)
        EXPECT_STREQ(table[c.key], c.value ? "found" : "absent") << c.key;
}

TEST(fixed_mapping, keys_that_do_not_end_at_a_terminator_are_compared_by_their_range) {
    char const text[] = "alphabet";
    EXPECT_EQ(exact_table()[const_string(text, 5)], 1);
    EXPECT_EQ(exact_table()[const_string(text, 4)], -1);
}
