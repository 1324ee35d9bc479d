// A dependency path that names no registered unit is a setup error.
#define RAVIX_TEST_MODULE unknown_dependency
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

RAVIX_AUTO_TEST_SUITE(suite)
RAVIX_AUTO_TEST_CASE(needs_a_ghost, depends_on("suite/ghost")) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_SUITE_END()
