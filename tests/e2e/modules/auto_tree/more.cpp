// The second file of the auto_tree module: it reopens the parsing suite and
// its inner suite, and adds a suite of its own.
#include <ravix/test/unit_test.hpp>

RAVIX_AUTO_TEST_SUITE(parsing)

RAVIX_AUTO_TEST_CASE(parses_negative) { RAVIX_CHECK_EQUAL(-7 + 7, 0); }

RAVIX_AUTO_TEST_SUITE(inner)
RAVIX_AUTO_TEST_CASE(deep_from_other_file) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_SUITE(other_file)
RAVIX_AUTO_TEST_CASE(fails) { RAVIX_CHECK_EQUAL(1, 2); }
RAVIX_AUTO_TEST_SUITE_END()
