// Test cases that depend on a failing and on a passing test case, run one at
// a time as CTest discovery runs them.
#define RAVIX_TEST_MODULE dependants
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

RAVIX_AUTO_TEST_CASE(fails) { RAVIX_CHECK_EQUAL(1, 2); }
RAVIX_AUTO_TEST_CASE(passes) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_CASE(needs_the_failure, depends_on("fails")) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_CASE(needs_the_pass, depends_on("passes")) { RAVIX_CHECK(true); }
