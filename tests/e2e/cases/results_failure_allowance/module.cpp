// Expected failures: a test case with fewer failures than it allows gets the
// collector's warning and still passes; one with exactly as many gets one
// passed assertion more; one with more fails the run.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

namespace {

void fails_once() { RAVIX_CHECK_EQUAL(1, 2); }

void fails_twice() {
    RAVIX_CHECK_EQUAL(1, 2);
    RAVIX_CHECK(false);
}

void fails_three_times() {
    RAVIX_CHECK(false);
    RAVIX_CHECK(false);
    RAVIX_CHECK(false);
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("allowance");
    master->add(RAVIX_TEST_CASE(&fails_once), 2);
    master->add(RAVIX_TEST_CASE(&fails_twice), 2);
    master->add(RAVIX_TEST_CASE(&fails_three_times), 2);
    return master;
}
