// What the execution monitor shows of its machinery beyond its public
// interface: a monitored call of a test case body, the innermost live signal
// handler, so the handler stack can be checked from outside, and a way for
// other handlers to leave a call.
#ifndef RAVIX_TEST_IMPL_EXECUTION_MONITOR_INTERNAL_HPP
#define RAVIX_TEST_IMPL_EXECUTION_MONITOR_INTERNAL_HPP

#include <ravix/test/callback.hpp>

namespace ravix {
class execution_exception;

namespace detail {

// execution_monitor::execute_described for a test case body, called as it
// is, with no callback around it and no call wrapper; result is 0 unless
// the body fails.
bool execute_monitored(unit_test::callback0<unit_test::ut_detail::unused> const& body,
                       bool catch_system_errors, int timeout, int& result,
                       execution_exception& failure);

// Null when no monitored call is running.
void const* active_signal_handler();

// From a signal handler: jumps back to the innermost monitored call, which
// describes sig, as a time-out leaves one. Returns when no call is running.
void leave_monitored_call(int sig);

} // namespace detail
} // namespace ravix

#endif
