// A hand-built tree that ignores --run_test: its test cases cannot run one
// by one, so discovery makes the module one test.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

namespace {
void passes() { RAVIX_CHECK(true); }
void fails() { RAVIX_CHECK(false); }
} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("no select");
    master->add(RAVIX_TEST_CASE(&passes));
    master->add(RAVIX_TEST_CASE(&fails));
    return master;
}
