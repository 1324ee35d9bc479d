// Data-driven and typed test cases on the light header and
// data_test_case.hpp: a failing element shows its sample.
#define RAVIX_TEST_MODULE light_data
#include <ravix/test/data_test_case.hpp>
#include <ravix/test/light.hpp>

#include <string>
#include <tuple>

using namespace ravix::unit_test;

RAVIX_DATA_TEST_CASE(listed, data::values(1, 2, 3)) { RAVIX_CHECK_LT(sample, 3); }

RAVIX_DATA_TEST_CASE(zipped, data::zip(data::values(1, 2),
                                       data::values(std::string("one"), std::string("too")))) {
    RAVIX_CHECK_EQUAL(std::get<1>(sample).size(), 3u);
    RAVIX_CHECK_NE(std::get<1>(sample), "too");
}

RAVIX_DATA_TEST_CASE(generated, data::generate(3, [](std::size_t i) { return 2.5 * i; }),
                     expected_failures(1)) {
    RAVIX_CHECK_SMALL(sample, 4.0);
}

typedef type_list<int, char, double> numbers;
RAVIX_TYPED_TEST_CASE(sized, numbers) { RAVIX_CHECK_LE(sizeof(T), 4u); }
