// Hand-built suites mixed with auto-registered ones, the whole tree
// filtered by select_tests; some names hold the filter's own characters.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

RAVIX_AUTO_TEST_SUITE(automatic)
RAVIX_AUTO_TEST_CASE(registered_by_macro) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_CASE(also_registered) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_SUITE_END()

namespace {
void passes() { RAVIX_CHECK(true); }
void fails() { RAVIX_CHECK_EQUAL(1, 2); }
} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("mixed");
    test_suite* by_hand = RAVIX_TEST_SUITE("by hand");
    // The base is created first because depends_on takes a pointer to it.
    test_case* base = new test_case("base", &passes);
    test_case* dependant = new test_case("dependant", &passes);
    dependant->depends_on(base);
    by_hand->add(base);
    by_hand->add(dependant);
    by_hand->add(new test_case("a, b", &passes));
    by_hand->add(new test_case("[bracketed] semi;colon", &passes));
    // The one failing body in the tree, so the result also tells whether a filter picked this
    // name.
    by_hand->add(new test_case("half/way *star* !bang \\slash", &fails));
    master->add(by_hand);
    // The registered units join the hand-built suite before select_tests is called, so one filter
    // covers both kinds. What it returns is the tree that runs.
    add_auto_test_units(*master);
    return select_tests(*master, runtime_config::test_to_run());
}
