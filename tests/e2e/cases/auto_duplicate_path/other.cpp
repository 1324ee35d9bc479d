// Reopens the suite of module.cpp and declares a test case it already has.
#include <ravix/test/unit_test.hpp>

RAVIX_AUTO_TEST_SUITE(parsing)

RAVIX_AUTO_TEST_CASE(reads_numbers) { RAVIX_CHECK(false); }

RAVIX_AUTO_TEST_SUITE_END()
