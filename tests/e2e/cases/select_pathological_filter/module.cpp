// Names of 80 characters and a filter of fifty wildcards: a matcher that
// backtracks takes minutes (or its stack) on them; this one answers at once.
#define RAVIX_TEST_MODULE pathological
#include <ravix/test/unit_test.hpp>

RAVIX_AUTO_TEST_CASE(
    aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaax) {}
RAVIX_AUTO_TEST_CASE(
    aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaay) {}
RAVIX_AUTO_TEST_CASE(
    xaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa) {}
