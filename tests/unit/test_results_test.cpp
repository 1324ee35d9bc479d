// The result record of a test unit: when it passes, its result code, and
// what adding a member's record changes.
#include <ravix/test/results_collector.hpp>

#include <gtest/gtest.h>

using ravix::unit_test::test_results;

namespace {

// Checks the pass rules and the addition of test_results on records built by hand, with no run
// behind them. The member order here gives meaning to the bare numbers in the tables: assertions
// passed, failed and allowed to fail, then test cases passed, failed and skipped, then the two
// flags. make_record turns such a row into a record, from which the tests read verdict, code or
// sum.
struct fields {
    unsigned long assertions_passed, assertions_failed, expected_failures;
    unsigned long test_cases_passed, test_cases_failed, test_cases_skipped;
    bool aborted, skipped;
};

test_results make_record(fields const& f) {
    // Starts out as skipped, so the flag has to be assigned like the counters; otherwise each row
    // would read as a unit that never ran.
    test_results r;
    r.assertions_passed = f.assertions_passed;
    r.assertions_failed = f.assertions_failed;
    r.expected_failures = f.expected_failures;
    r.test_cases_passed = f.test_cases_passed;
    r.test_cases_failed = f.test_cases_failed;
    r.test_cases_skipped = f.test_cases_skipped;
    r.aborted = f.aborted;
    r.skipped = f.skipped;
    return r;
}

} // namespace

TEST(test_results, a_new_record_is_skipped_with_every_counter_zero) {
    test_results const r;
    EXPECT_TRUE(r.skipped);
    EXPECT_FALSE(r.aborted);
    EXPECT_EQ(r.assertions_passed + r.assertions_failed + r.expected_failures +
                  r.test_cases_passed + r.test_cases_failed + r.test_cases_skipped,
              0ul);
    EXPECT_FALSE(r.passed());
    EXPECT_EQ(r.result_code(), 201);
}

TEST(test_results, clear_makes_a_used_record_read_as_skipped_again) {
    // Every counter is nonzero and both flags are the opposite of a new record's, so a member that
    // clear() forgot would show.
    test_results r = make_record({1, 2, 3, 4, 5, 6, true, false});
    r.clear();
    EXPECT_TRUE(r.skipped);
    EXPECT_FALSE(r.aborted);
    EXPECT_EQ(r.assertions_passed + r.assertions_failed + r.expected_failures +
                  r.test_cases_passed + r.test_cases_failed + r.test_cases_skipped,
              0ul);
}

TEST(test_results, passed_and_result_code_follow_the_first_matching_rule) {
    // A record passes with code 0 if it ran, was not aborted, has no failed test case below and no
    // more failures than allowed. Skipping or exceeding the allowance gives 201 and is decided
    // before the 200 for an abort or a failed test case: two failures with one allowed give 201
    // even when aborted.
    struct {
        char const* what;
        fields record;
        bool passed;
        int code;
    } const cases[] = {
        {"ran without failures", {3, 0, 0, 0, 0, 0, false, false}, true, 0},
        {"failures within the allowance", {1, 2, 2, 0, 0, 0, false, false}, true, 0},
        {"one failure over the allowance", {1, 3, 2, 0, 0, 0, false, false}, false, 201},
        {"aborted without failures", {1, 0, 0, 0, 0, 0, true, false}, false, 200},
        {"aborted within the allowance", {1, 1, 1, 0, 0, 0, true, false}, false, 200},
        {"aborted with too many failures", {1, 2, 1, 0, 0, 0, true, false}, false, 201},
        {"a failed test case below, failures allowed",
         {4, 1, 1, 2, 1, 0, false, false},
         false,
         200},
        {"skipped test cases below do not fail it", {2, 0, 0, 1, 0, 3, false, false}, true, 0},
        {"skipped", {0, 0, 0, 0, 0, 3, false, true}, false, 201},
        {"skipped within the allowance", {0, 0, 5, 0, 0, 0, false, true}, false, 201},
    };
    for (auto const& c : cases) {
        test_results const r = make_record(c.record);
        EXPECT_EQ(r.passed(), c.passed) << c.what;
        EXPECT_EQ(r.result_code(), c.code) << c.what;
    }
}

TEST(test_results, adding_sums_the_counters_and_keeps_allowance_and_flags) {
    struct {
        char const* what;
        // In the first row 2 + 20 failures give 22, but the allowance stays at the left side's 5
        // and the right side's 7 is ignored. The flags are also the left side's, so the skipped
        // record in the second row stays skipped although its counters grow.
        fields left, right, sum;
    } const cases[] = {
        {"aborted, running left side",
         {1, 2, 5, 3, 4, 5, true, false},
         {10, 20, 7, 30, 40, 50, false, true},
         {11, 22, 5, 33, 44, 55, true, false}},
        {"skipped left side",
         {0, 0, 0, 0, 0, 0, false, true},
         {1, 1, 1, 1, 1, 1, true, false},
         {1, 1, 0, 1, 1, 1, false, true}},
    };
    for (auto const& c : cases) {
        test_results r = make_record(c.left);
        r += make_record(c.right);
        test_results const expected = make_record(c.sum);
        EXPECT_EQ(r.assertions_passed, expected.assertions_passed) << c.what;
        EXPECT_EQ(r.assertions_failed, expected.assertions_failed) << c.what;
        EXPECT_EQ(r.expected_failures, expected.expected_failures) << c.what;
        EXPECT_EQ(r.test_cases_passed, expected.test_cases_passed) << c.what;
        EXPECT_EQ(r.test_cases_failed, expected.test_cases_failed) << c.what;
        EXPECT_EQ(r.test_cases_skipped, expected.test_cases_skipped) << c.what;
        EXPECT_EQ(r.aborted, expected.aborted) << c.what;
        EXPECT_EQ(r.skipped, expected.skipped) << c.what;
    }
}
