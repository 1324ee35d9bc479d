// Auto-registration on the light header: nested suites, a fixture test case,
// suite and global fixtures, and every decorator.
#define RAVIX_TEST_MODULE "light auto"
#include <ravix/test/light.hpp>

using namespace ravix::unit_test;

namespace {

struct three {
    three() : n(3) {}
    int n;
};

// Reports from both ends of its lifetime, so the log shows where the global set-up and tear-down
// fall around the test cases.
struct around_the_run {
    around_the_run() { RAVIX_MESSAGE("global fixture set up"); }
    ~around_the_run() { RAVIX_MESSAGE("global fixture torn down"); }
};

struct around_inner {
    around_inner() { RAVIX_MESSAGE("inner fixture set up"); }
    ~around_inner() { RAVIX_MESSAGE("inner fixture torn down"); }
};

} // namespace

RAVIX_GLOBAL_FIXTURE(around_the_run);

RAVIX_AUTO_TEST_CASE(first) { RAVIX_CHECK(true); }

// n is used without an object, because the body is a member of a class derived from three.
RAVIX_FIXTURE_TEST_CASE(member_of_fixture, three) { RAVIX_CHECK_EQUAL(n, 3); }

RAVIX_AUTO_TEST_SUITE(outer, label("slow"))

RAVIX_AUTO_TEST_CASE(known_fault, expected_failures(1)) { RAVIX_CHECK_EQUAL(1, 2); }

// The path starts below the master suite, so it names outer even though both test cases are in it.
RAVIX_AUTO_TEST_CASE(dependant, depends_on("outer/known_fault"), timeout(5)) {
    RAVIX_CHECK_LT(1, 2);
}

RAVIX_AUTO_TEST_CASE(renamed, display_name("a renamed case")) { RAVIX_WARN(false); }

// The fixture belongs to the suite and not to the test case inside it.
RAVIX_AUTO_TEST_SUITE(inner, fixture<around_inner>())

RAVIX_AUTO_TEST_CASE(skipped) {
    RAVIX_REQUIRE(true);
    RAVIX_SKIP("not today");
}

// Suites close in reverse order: this ends inner, the next line ends outer.
RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_SUITE_END()
