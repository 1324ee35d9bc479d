// A module that builds part of its tree by hand and takes the rest from
// the auto-registered units, then applies --run_test to the whole.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

RAVIX_AUTO_TEST_SUITE(automatic)
RAVIX_AUTO_TEST_CASE(registered_by_macro) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_SUITE_END()

namespace {
void made_by_hand() { RAVIX_CHECK_EQUAL(1 + 1, 2); }
} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("mixed");
    test_suite* by_hand = RAVIX_TEST_SUITE("by_hand");
    by_hand->add(RAVIX_TEST_CASE(&made_by_hand));
    master->add(by_hand);
    add_auto_test_units(*master);
    return select_tests(*master, runtime_config::test_to_run());
}
