// The same test case name in a suite reopened in another file: one path for
// two test cases, refused at start-up with both places named.
#define RAVIX_TEST_MODULE duplicate_path
#include <ravix/test/unit_test.hpp>

RAVIX_AUTO_TEST_SUITE(parsing)

RAVIX_AUTO_TEST_CASE(reads_numbers) { RAVIX_CHECK(true); }

RAVIX_AUTO_TEST_SUITE_END()
