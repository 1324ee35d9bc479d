// Passing checks behave the same whether or not they bypass check_impl:
// observers of the module's own see every one, counts are right, a
// threshold lowered in the middle of a test case shows them, an entry left
// open is closed, a nested run does not leave a stale counter behind, and an
// observer that takes passes as counts gets them before each test case ends.
// The scenario is named by the first argument.
#include <ravix/test/unit_test.hpp>
#include "scenarios.hpp"
#include "silent_observer.hpp"

#include <cstring>
#include <iostream>
#include <stdexcept>

using namespace ravix::unit_test;

namespace {

struct assertion_printer : e2e::silent_observer {
    void assertion_result(bool passed) override {
        std::cout << "assertion_result " << (passed ? "pass" : "fail") << "\n";
    }
};
assertion_printer s_printer;

void three_passes_one_failure() {
    for (int i = 0; i < 3; ++i)
        RAVIX_CHECK_EQUAL(i, i);
    RAVIX_CHECK_EQUAL(1, 2);
}

void thousand_passes() {
    for (int i = 0; i < 1000; ++i)
        RAVIX_CHECK_EQUAL(i, i);
}

// Every failure opens an entry, after which the next pass takes the long way.
void passes_between_failures() {
    for (int i = 0; i < 3; ++i) {
        RAVIX_CHECK(i >= 0);
        RAVIX_CHECK(i < 0);
        RAVIX_CHECK(i >= 0);
    }
}

void lowers_the_threshold() {
    RAVIX_CHECK_EQUAL(1, 1);
    RAVIX_CHECK_EQUAL(2, 2);
    unit_test_log.set_threshold_level(log_success);
    RAVIX_CHECK_EQUAL(3, 3);
    RAVIX_CHECK_EQUAL(4, 4);
    unit_test_log.set_threshold_level(log_error);
    RAVIX_CHECK_EQUAL(5, 5);
}

void leaves_an_entry_open() {
    RAVIX_CHECK(true);
    RAVIX_CHECK(true);
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_error
                  << "an entry left open";
    RAVIX_CHECK(true);
    std::cout << "written after the next check" << std::endl;
}

unsigned long s_inner_id = invalid_unit_id;
void inner_body() { RAVIX_CHECK(true); }

// A fresh run from inside a test case erases every record, the running
// test case's too.
void runs_a_fresh_run_inside() {
    RAVIX_CHECK(true);
    RAVIX_CHECK(true);
    framework::run(s_inner_id, false);
    RAVIX_CHECK(true);
    RAVIX_CHECK(true);
}

// Takes passing checks as counts, except while it asks to see each.
struct counting_printer : e2e::silent_observer {
    bool wants_each = false;
    bool needs_passed_assertions() const override { return wants_each; }
    void assertions_passed(unsigned long count) override {
        std::cout << "assertions_passed " << count << "\n";
    }
    void assertion_result(bool passed) override {
        std::cout << "assertion_result " << (passed ? "pass" : "fail") << "\n";
    }
    void test_unit_finish(test_unit const& tu, unsigned long) override {
        std::cout << "test_unit_finish " << tu.name << "\n";
    }
};
counting_printer s_counting_printer;

void changes_what_the_observer_needs() {
    for (int i = 0; i < 3; ++i)
        RAVIX_CHECK_EQUAL(i, i);
    s_counting_printer.wants_each = true;
    framework::observer_needs_changed();
    RAVIX_CHECK(true);
    RAVIX_CHECK(true);
    s_counting_printer.wants_each = false;
    framework::observer_needs_changed();
    for (int i = 0; i < 4; ++i)
        RAVIX_CHECK_EQUAL(i, i);
}

// A run that continues the current one keeps the records: the passes before
// the inner test case stay the outer one's.
void runs_a_continued_run_inside() {
    RAVIX_CHECK(true);
    RAVIX_CHECK(true);
    framework::run(s_inner_id, true);
    RAVIX_CHECK(true);
    RAVIX_CHECK(true);
}

void add(test_suite* s, char const* name, void (*body)()) { s->add(new test_case(name, body)); }

test_suite* observer() {
    framework::register_observer(s_printer);
    test_suite* s = RAVIX_TEST_SUITE("observer");
    add(s, "three_passes_one_failure", &three_passes_one_failure);
    return s;
}

test_suite* continued_run() {
    test_suite* inner = RAVIX_TEST_SUITE("inner");
    add(inner, "inner_body", &inner_body);
    s_inner_id = inner->id;
    test_suite* s = RAVIX_TEST_SUITE("continued_run");
    add(s, "runs_a_continued_run_inside", &runs_a_continued_run_inside);
    return s;
}

test_suite* counting_observer() {
    framework::register_observer(s_counting_printer);
    test_suite* s = RAVIX_TEST_SUITE("counting_observer");
    add(s, "thousand_passes", &thousand_passes);
    add(s, "changes_what_the_observer_needs", &changes_what_the_observer_needs);
    return s;
}

test_suite* counts() {
    test_suite* s = RAVIX_TEST_SUITE("counts");
    add(s, "thousand_passes", &thousand_passes);
    add(s, "passes_between_failures", &passes_between_failures);
    return s;
}

test_suite* threshold() {
    test_suite* s = RAVIX_TEST_SUITE("threshold");
    add(s, "lowers_the_threshold", &lowers_the_threshold);
    return s;
}

test_suite* open_entry() {
    test_suite* s = RAVIX_TEST_SUITE("open_entry");
    add(s, "leaves_an_entry_open", &leaves_an_entry_open);
    return s;
}

test_suite* nested_run() {
    test_suite* inner = RAVIX_TEST_SUITE("inner");
    add(inner, "inner_body", &inner_body);
    s_inner_id = inner->id;
    test_suite* s = RAVIX_TEST_SUITE("nested_run");
    add(s, "runs_a_fresh_run_inside", &runs_a_fresh_run_inside);
    return s;
}

e2e::scenario const s_scenarios[] = {
    {"observer", &observer},           {"counts", &counts},
    {"threshold", &threshold},         {"open_entry", &open_entry},
    {"nested_run", &nested_run},       {"counting_observer", &counting_observer},
    {"continued_run", &continued_run},
};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    return e2e::build_scenario(s_scenarios, argc, argv);
}
