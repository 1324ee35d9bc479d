// The library's single instances reached through the references its headers
// declare, from two translation units of one module: this one builds the
// tree, draws the progress bar and reads the results; the other runs a call
// under the monitor and writes to the log.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

void monitors_a_call();

namespace {

void reads_its_own_results() {
    RAVIX_CHECK(true);
    RAVIX_CHECK_EQUAL(2 + 2, 4);
    unsigned long const passed =
        results_collector.results(framework::current_test_case().id).assertions_passed;
    RAVIX_CHECK_EQUAL(passed, 2u);
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    framework::register_observer(progress_monitor);
    test_suite* master = RAVIX_TEST_SUITE("service_references");
    master->add(RAVIX_TEST_CASE(&reads_its_own_results));
    master->add(RAVIX_TEST_CASE(&monitors_a_call));
    return master;
}
