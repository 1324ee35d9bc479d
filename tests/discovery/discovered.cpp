// Auto-registered test cases, one of which fails.
#define RAVIX_TEST_MODULE discovered
#include <ravix/test/unit_test.hpp>

RAVIX_AUTO_TEST_CASE(passes) { RAVIX_CHECK(true); }

RAVIX_AUTO_TEST_SUITE(suite)
RAVIX_AUTO_TEST_CASE(also_passes) { RAVIX_CHECK_EQUAL(2 + 2, 4); }
RAVIX_AUTO_TEST_CASE(the_only_failure) { RAVIX_CHECK_EQUAL(2 + 2, 5); }
RAVIX_AUTO_TEST_SUITE_END()
