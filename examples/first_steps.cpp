// A first test module: a master suite with two test cases, one of which
// depends on the other.
#include <ravix/test/unit_test.hpp>

#include <iostream>

using namespace ravix::unit_test;

namespace {

void parses_numbers() { std::cout << "parsing numbers\n"; }

void adds_numbers() { std::cout << "adding numbers\n"; }

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("first steps");
    test_case* parsing = RAVIX_TEST_CASE(&parses_numbers);
    test_case* adding = RAVIX_TEST_CASE(&adds_numbers);
    adding->depends_on(parsing);
    master->add(parsing);
    master->add(adding);
    return master;
}
