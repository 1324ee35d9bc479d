// Trees for stopping early and repeating, picked by the first argument:
// "failures" has four failing test cases among passing ones, "flaky_first"
// a test case that fails only the first time it runs, "flaky_third" one that
// fails only the third time, "passing" nothing that fails, and
// "single_failure" one failing test case, whose order no shuffle changes;
// "colours" a warning, an error and a fatal error for the colour checks.
#include "scenarios.hpp"
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

namespace {

void passes() { RAVIX_CHECK(true); }
void fails() { RAVIX_CHECK_EQUAL(1 + 1, 3); }

template <int FailingRun> void fails_on_run() {
    static int runs = 0;
    ++runs;
    RAVIX_CHECK_MESSAGE(runs != FailingRun, "run " << runs << " fails");
}

test_case* make(char const* name, void (*body)()) {
    return new test_case(name, callback0<ut_detail::unused>(body));
}

test_suite* failures() {
    test_suite* master = RAVIX_TEST_SUITE("failures");
    test_suite* s1 = RAVIX_TEST_SUITE("s1");
    test_suite* s2 = RAVIX_TEST_SUITE("s2");
    master->add(s1);
    s1->add(make("p1", &passes));
    s1->add(make("f1", &fails));
    s1->add(make("f2", &fails));
    master->add(make("p2", &passes));
    master->add(s2);
    s2->add(make("f3", &fails));
    s2->add(make("p3", &passes));
    s2->add(make("f4", &fails));
    master->add(make("p4", &passes));
    return master;
}

test_suite* flaky(void (*body)()) {
    test_suite* master = RAVIX_TEST_SUITE("flaky");
    master->add(make("steady", &passes));
    master->add(make("flaky", body));
    return master;
}

test_suite* flaky_first() { return flaky(&fails_on_run<1>); }
test_suite* flaky_third() { return flaky(&fails_on_run<3>); }
test_suite* passing() { return flaky(&passes); }

void warns_fails_and_requires() {
    RAVIX_WARN(1 + 1 == 3);
    RAVIX_CHECK(1 + 1 == 3);
    RAVIX_REQUIRE(1 + 1 == 3);
}

test_suite* colours() {
    test_suite* master = RAVIX_TEST_SUITE("colours");
    master->add(make("all_kinds", &warns_fails_and_requires));
    return master;
}

test_suite* single_failure() {
    test_suite* master = RAVIX_TEST_SUITE("single");
    master->add(make("fails", &fails));
    return master;
}

e2e::scenario const s_scenarios[] = {
    {"failures", &failures}, {"flaky_first", &flaky_first},       {"flaky_third", &flaky_third},
    {"passing", &passing},   {"single_failure", &single_failure}, {"colours", &colours},
};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    return e2e::build_scenario(s_scenarios, argc, argv);
}
