// Auto-registered tests, part one, naming the module; auto_first_steps_more.cpp goes on.
#define RAVIX_TEST_MODULE first_steps
#include <ravix/test/data_test_case.hpp>
#include <ravix/test/light.hpp>

#include <stdexcept>
#include <string>
#include <vector>

using namespace ravix::unit_test;

RAVIX_AUTO_TEST_CASE(adds_numbers) { RAVIX_CHECK_EQUAL(2 + 3, 5); }

RAVIX_AUTO_TEST_SUITE(parsing)

RAVIX_AUTO_TEST_CASE(parses_numbers) {
    RAVIX_CHECK_EQUAL(std::stoi("42"), 42);
    RAVIX_CHECK_THROW(std::stoi("forty-two"), std::invalid_argument);
}

// One test case per element, parses_many/_0 to _2, each given `sample`;
// they run only when parses_numbers passed, and get two seconds each.
RAVIX_DATA_TEST_CASE(parses_many, data::values("1", "22", "333"),
                     depends_on("parsing/parses_numbers"), timeout(2)) {
    RAVIX_CHECK(std::stoi(sample) > 0);
}

RAVIX_AUTO_TEST_SUITE_END()

// A fresh fixture for every test case that uses it.
struct numbers {
    numbers() : values{3, 1, 2} {}
    std::vector<int> values;
};

RAVIX_FIXTURE_TEST_CASE(sums_fixture, numbers) {
    int sum = 0;
    for (int v : values)
        sum += v;
    RAVIX_CHECK_EQUAL(sum, 6);
}

// A known fault, kept visible without failing the run.
RAVIX_AUTO_TEST_CASE(known_fault, expected_failures(1)) { RAVIX_CHECK_EQUAL(0.1 + 0.2, 0.3); }
