// A module for the JUnit XML file: passing, failing, crashing, throwing and
// skipped test cases, names holding XML's reserved characters, and a memory
// access violation that ends the run before its last test case.
#include <ravix/test/unit_test.hpp>

#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace ravix::unit_test;

RAVIX_AUTO_TEST_SUITE(outcomes)

RAVIX_AUTO_TEST_CASE(passes) { RAVIX_CHECK(1 + 1 == 2); }

RAVIX_AUTO_TEST_CASE(fails_twice) {
    RAVIX_CHECK_EQUAL(1, 2);
    RAVIX_WARN(false);
    RAVIX_CHECK_MESSAGE(false, "a < b && \"c\" > 'd'");
}

RAVIX_AUTO_TEST_CASE(aborts) { std::abort(); }

RAVIX_AUTO_TEST_CASE(throws) { throw std::runtime_error("out of <range> & more"); }

RAVIX_AUTO_TEST_CASE(requires, expected_failures(0)) {
    RAVIX_REQUIRE(std::string("x") == "y");
    RAVIX_CHECK(false); // never reached
}

RAVIX_AUTO_TEST_CASE(expected_fault, expected_failures(1)) { RAVIX_CHECK(false); }

RAVIX_AUTO_TEST_CASE(after_failure, depends_on("outcomes/fails_twice")) { RAVIX_CHECK(true); }

RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_SUITE(skipped_suite, depends_on("outcomes/throws"))
RAVIX_AUTO_TEST_CASE(inside) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_SUITE(deeper)
RAVIX_AUTO_TEST_CASE(deeper_inside) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_SUITE_END()
RAVIX_AUTO_TEST_SUITE_END()

namespace {

void fails_by_hand() { RAVIX_CHECK_EQUAL(std::string("<&>"), std::string("\"'")); }

// The sanitizer for undefined behaviour would report the fault itself.
__attribute__((no_sanitize("undefined"))) void writes_through_null() {
    int volatile* volatile target = nullptr;
    *target = 1;
}

void never_runs() { RAVIX_CHECK(true); }

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("junit & <results>");
    add_auto_test_units(*master);
    test_suite* by_hand = RAVIX_TEST_SUITE("by \"hand\"");
    by_hand->add(new test_case("a<b>&'c'", &fails_by_hand));
    by_hand->add(new test_case("crashes", &writes_through_null));
    by_hand->add(new test_case("never_runs", &never_runs));
    master->add(by_hand);
    return master;
}
