// An auto-registered module over two files (see more.cpp): nested and
// reopened suites, fixtures, decorators and a dependency between cases.
#define RAVIX_TEST_MODULE auto_tree
#include <ravix/test/unit_test.hpp>

#include <iostream>
#include <stdexcept>
#include <string>

using namespace ravix::unit_test;

RAVIX_AUTO_TEST_CASE(first_top) { RAVIX_CHECK(true); }

RAVIX_AUTO_TEST_SUITE(parsing)

RAVIX_AUTO_TEST_CASE(parses_int) { RAVIX_CHECK_EQUAL(std::stoi("7"), 7); }

// The dependency is named by its path through the suites, without the master suite's name. In base
// 16 "1f" is 1 * 16 + 15 = 31.
RAVIX_AUTO_TEST_CASE(parses_hex, depends_on("parsing/parses_int")) {
    RAVIX_CHECK_EQUAL(std::stoi("1f", nullptr, 16), 31);
}

RAVIX_AUTO_TEST_SUITE(inner)
RAVIX_AUTO_TEST_CASE(deep_case) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_SUITE(fixtures)

struct announced {
    announced() : value(1) { std::cout << "fixture built\n"; }
    ~announced() { std::cout << "fixture destroyed\n"; }
    int value;
};

// The body uses value unqualified, as a member of the fixture. Its output falls between the
// constructor's and the destructor's lines.
RAVIX_FIXTURE_TEST_CASE(uses_fixture, announced) {
    std::cout << "body sees value " << value << "\n";
    RAVIX_CHECK_EQUAL(value, 1);
}

// Throws before the fixture exists, so the body below is not reached.
struct refusing {
    refusing() { throw std::runtime_error("fixture refused"); }
};

RAVIX_FIXTURE_TEST_CASE(constructor_throws, refusing) { std::cout << "never printed\n"; }

RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_CASE(known_fault, expected_failures(1)) { RAVIX_CHECK(1 == 2); }

// The loop has no exit of its own; the limit from timeout(1) has to end it. The volatile counter
// keeps the compiler from removing the loop.
RAVIX_AUTO_TEST_CASE(too_slow, timeout(1)) {
    for (volatile int spin = 0;; spin = spin + 1) {
    }
}
