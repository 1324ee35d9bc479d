// The results collector's records, driven by its events directly: lookups
// of ids never seen, starts, skips and the start of a new run.
#include <ravix/test/results_collector.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <gtest/gtest.h>

using namespace ravix::unit_test;

namespace {

// Sends events straight to the global results collector, without running any test body, and reads
// the records back by unit id. Each test first calls test_start, which discards what earlier tests
// left in the shared collector; starts, aborts and skips then change the record of the unit they
// are given.
void no_body() {}

} // namespace

TEST(results_collector, an_id_never_seen_reads_as_a_new_skipped_record) {
    results_collector.test_start(0);
    // Both registered ranges, the gaps between them, and ids far beyond any
    // registered one, which must not make the collector grow to them.
    unsigned long const ids[] = {
        0ul,       1ul,          0x1234ul,     0xFF00ul,     0xFFFFul,
        0x10000ul, 0x12345678ul, 0xFFFFFFF0ul, 0xFFFFFFFEul, invalid_unit_id};
    for (unsigned long id : ids) {
        test_results const& r = results_collector.results(id);
        EXPECT_TRUE(r.skipped) << std::hex << id;
        EXPECT_FALSE(r.aborted) << std::hex << id;
        // The counters are unsigned, so a zero sum of such small numbers means that each one is
        // zero.
        EXPECT_EQ(r.assertions_passed + r.assertions_failed + r.test_cases_skipped, 0ul);
        EXPECT_EQ(r.result_code(), 201) << std::hex << id;
    }
}

TEST(results_collector, a_start_clears_the_record_and_takes_the_units_allowance) {
    test_case* tc = new test_case("allowed", &no_body);
    tc->expected_failures = 3;
    results_collector.test_start(1);
    results_collector.test_unit_start(*tc);
    // Marks the record as aborted, so that the second start has something to clear; without this
    // event the test could not tell a cleared record from an untouched one.
    results_collector.test_unit_aborted(*tc);
    results_collector.test_unit_start(*tc);

    test_results const& r = results_collector.results(tc->id);
    EXPECT_FALSE(r.skipped);
    EXPECT_FALSE(r.aborted);
    // Taken from the unit when it starts, not from the record, which the start has just cleared.
    EXPECT_EQ(r.expected_failures, 3ul);
    EXPECT_TRUE(r.passed());
}

TEST(results_collector, a_new_run_discards_every_record_of_the_previous_one) {
    test_case* tc = new test_case("ran_before", &no_body);
    test_suite* ts = new test_suite("ran_before_too");
    results_collector.test_start(1);
    // Both a suite and a test case get a record, because the new run has to discard those of
    // either kind.
    results_collector.test_unit_start(*ts);
    results_collector.test_unit_start(*tc);
    results_collector.test_unit_aborted(*tc);

    results_collector.test_start(1);
    EXPECT_TRUE(results_collector.results(tc->id).skipped);
    EXPECT_FALSE(results_collector.results(tc->id).aborted);
    EXPECT_TRUE(results_collector.results(ts->id).skipped);
}

TEST(results_collector, a_skipped_suite_counts_every_test_case_below_it) {
    test_suite* outer = new test_suite("outer");
    test_suite* inner = new test_suite("inner");
    inner->add(new test_case("a", &no_body));
    inner->add(new test_case("b", &no_body));
    outer->add(inner);
    outer->add(new test_case("c", &no_body));
    results_collector.test_start(3);
    // A start turns the skipped flag off, so the skip below must set it again and not rely on the
    // initial value.
    results_collector.test_unit_start(*outer);

    results_collector.test_unit_skipped(*outer);

    test_results const& r = results_collector.results(outer->id);
    EXPECT_TRUE(r.skipped);
    // a and b are found through inner, and c directly below outer; the inner suite itself is not
    // counted.
    EXPECT_EQ(r.test_cases_skipped, 3ul);
    EXPECT_EQ(r.result_code(), 201);
}

TEST(results_collector, a_skipped_test_case_keeps_its_record_as_it_was) {
    test_case* tc = new test_case("not_run", &no_body);
    results_collector.test_start(1);
    results_collector.test_unit_skipped(*tc);
    test_results const& r = results_collector.results(tc->id);
    EXPECT_TRUE(r.skipped);
    // The count is kept for the test cases below a suite; a skipped test case does not count
    // itself.
    EXPECT_EQ(r.test_cases_skipped, 0ul);
}
