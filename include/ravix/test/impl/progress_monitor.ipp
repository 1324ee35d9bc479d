// Stand-in progress monitor: draws nothing. Replaced by the progress bar.
#include <ravix/test/progress_monitor.hpp>

namespace ravix {
namespace unit_test {

void progress_monitor_t::test_start(unsigned long) {}
void progress_monitor_t::test_finish() {}
void progress_monitor_t::test_aborted() {}
void progress_monitor_t::test_unit_start(test_unit const&) {}
void progress_monitor_t::test_unit_finish(test_unit const&, unsigned long) {}
void progress_monitor_t::test_unit_skipped(test_unit const&) {}
void progress_monitor_t::test_unit_aborted(test_unit const&) {}
void progress_monitor_t::assertion_result(bool) {}
void progress_monitor_t::exception_caught(execution_exception const&) {}
void progress_monitor_t::set_stream(std::ostream&) {}

} // namespace unit_test
} // namespace ravix
