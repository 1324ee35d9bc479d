// SIGTERM and SIGINT during a run: recorded, the running test case ended as
// by a fatal failure, and the process ended by the same signal once the
// report and the JUnit file are written.
#ifndef RAVIX_TEST_IMPL_RUN_SIGNALS_HPP
#define RAVIX_TEST_IMPL_RUN_SIGNALS_HPP

namespace ravix {
namespace unit_test {
namespace ut_detail {

// Installs the handlers, once for the process's outermost run.
void install_run_signals();

// The first termination signal received, or 0: the run ends at once.
int termination_requested();

// After the report: a recorded signal ends the process as it would have
// without the handlers, so the caller sees it. Returns when there is none.
void end_by_recorded_signal();

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
