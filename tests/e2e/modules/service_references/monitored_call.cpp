// The other translation unit: the same instances through its own references.
#include <ravix/test/unit_test.hpp>

#include <stdexcept>

using namespace ravix::unit_test;

namespace {
int throws() { throw std::runtime_error("thrown inside the monitored call"); }
} // namespace

void monitors_a_call() {
    try {
        unit_test_monitor.execute(&throws);
        // Reached only if execute returns normally, so a monitor that swallowed the exception
        // would fail the test case instead of passing silently.
        RAVIX_ERROR("the monitored call did not throw");
    } catch (ravix::execution_exception const& ex) {
        unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_message
                      << "the monitor caught: " << ex.what() << log::end();
    }
    // Addresses are compared, not values: a reference bound to a second instance would fail here.
    RAVIX_CHECK(&progress_monitor == &progress_monitor_t::instance());
    RAVIX_CHECK(&unit_test_monitor == &unit_test_monitor_t::instance());
}
