// Typed test cases: one body run once per type of a type list, each its own
// test case named after the type (sums_to_zero/int, sums_to_zero/long, ...).
#define RAVIX_TEST_MODULE typed_cases
#include <ravix/test/unit_test.hpp>

#include <complex>

using namespace ravix::unit_test;

// Through a typedef: the list's commas would split the macro's arguments.
typedef type_list<int, long, double, std::complex<float>> numeric_types;

RAVIX_TYPED_TEST_CASE(sums_to_zero, numeric_types) {
    T const one = T(1);
    RAVIX_CHECK(one + -one == T());
}
