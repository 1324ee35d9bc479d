// A module of large trees for the shape named by its first argument: wide
// (100,000 test cases in 1,000 suites), deep (a chain of 1,000 nested
// suites) and dependent (10,000 dependencies). The framework's walks must
// finish them without exhausting the stack; the bench shows the cost.
#include <ravix/test/unit_test.hpp>
#include "scenarios.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

using namespace ravix::unit_test;

namespace {

unsigned long s_runs = 0;
void counts() {
    ++s_runs;
    RAVIX_CHECK(s_runs > 0);
}
void fails() { RAVIX_CHECK_EQUAL(s_runs, 0u); }

test_suite* wide() {
    test_suite* master = RAVIX_TEST_SUITE("wide");
    for (int s = 0; s < 1000; ++s) {
        test_suite* suite = new test_suite("suite_" + std::to_string(s));
        for (int c = 0; c < 100; ++c)
            suite->add(new test_case("case_" + std::to_string(c), &counts));
        master->add(suite);
    }
    return master;
}

// Each suite holds one test case and the next suite; the deepest case fails,
// so every level of the report shows the failure coming up.
test_suite* deep() {
    test_suite* master = RAVIX_TEST_SUITE("deep");
    test_suite* level = master;
    for (int depth = 1; depth < 1000; ++depth) {
        test_suite* inner = new test_suite("level_" + std::to_string(depth));
        level->add(new test_case("case_" + std::to_string(depth), &counts));
        level->add(inner);
        level = inner;
    }
    level->add(new test_case("deepest", &fails));
    return master;
}

// A chain of 5,000 test cases, each depending on the one before, a failing
// case depending on the first, and 5,000 more depending on the failing one,
// so they are all skipped: 10,000 dependencies.
test_suite* dependent() {
    test_suite* master = RAVIX_TEST_SUITE("dependent");
    test_case* first = nullptr;
    test_case* previous = nullptr;
    for (int i = 0; i < 5000; ++i) {
        test_case* tc = new test_case("chain_" + std::to_string(i), &counts);
        if (previous)
            tc->depends_on(previous);
        master->add(tc);
        previous = tc;
        if (!first)
            first = tc;
    }
    test_case* failing = new test_case("failing", &fails);
    failing->depends_on(first);
    master->add(failing);
    for (int i = 0; i < 5000; ++i) {
        test_case* tc = new test_case("skipped_" + std::to_string(i), &counts);
        tc->depends_on(failing);
        master->add(tc);
    }
    return master;
}

e2e::scenario const s_scenarios[] = {{"wide", &wide}, {"deep", &deep}, {"dependent", &dependent}};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    return e2e::build_scenario(s_scenarios, argc, argv);
}
