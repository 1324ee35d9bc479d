// A first test module: a master suite with two test cases, one of which
// depends on the other, checking a small parser and adder.
#include <ravix/test/unit_test.hpp>

#include <string>

using namespace ravix::unit_test;

namespace {

int parse(std::string const& text) { return std::stoi(text); }

void parses_numbers() {
    RAVIX_CHECK_EQUAL(parse("42"), 42);
    RAVIX_CHECK_THROW(parse("forty-two"), std::invalid_argument);
}

void adds_numbers() {
    int const sum = parse("2") + parse("3");
    RAVIX_REQUIRE(sum > 0); // ends the test case if it fails
    RAVIX_CHECK_MESSAGE(sum == 5, "2 + 3 gave " << sum);
    RAVIX_CHECK_CLOSE(0.1 + 0.2, 0.3, 0.001); // within 0.001 percent
}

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
