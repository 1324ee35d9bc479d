// A dataset whose elements become tests of their own, one of them failing,
// display names and labels that become the tests' LABELS.
#define RAVIX_TEST_MODULE data_driven
#include <ravix/test/unit_test.hpp>

RAVIX_DATA_TEST_CASE(primes, ravix::unit_test::data::values(2, 3, 5, 9, 11)) {
    for (int d = 2; d * d <= sample; ++d)
        RAVIX_CHECK_NE(sample % d, 0);
}

RAVIX_AUTO_TEST_SUITE(counter_tests, display_name("Counter"), label("unit"))

RAVIX_AUTO_TEST_CASE(starts_at_zero, display_name("starts at zero, always")) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_CASE(counts_slowly, label("slow")) { RAVIX_CHECK(true); }

RAVIX_AUTO_TEST_SUITE_END()
