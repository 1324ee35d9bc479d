// What the execution monitor shows of its signal machinery beyond its public
// interface: the innermost live signal handler, so the handler stack can be
// checked from outside, and a way for other handlers to leave a call.
#ifndef RAVIX_TEST_IMPL_EXECUTION_MONITOR_INTERNAL_HPP
#define RAVIX_TEST_IMPL_EXECUTION_MONITOR_INTERNAL_HPP

namespace ravix {
namespace detail {

// Null when no monitored call is running.
void const* active_signal_handler();

// From a signal handler: jumps back to the innermost monitored call, which
// describes sig, as a time-out leaves one. Returns when no call is running.
void leave_monitored_call(int sig);

} // namespace detail
} // namespace ravix

#endif
