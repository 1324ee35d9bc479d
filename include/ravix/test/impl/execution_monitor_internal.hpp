// What the execution monitor shows of its machinery beyond its public
// interface: a monitored call of any callable, the innermost live signal
// handler, so the handler stack can be checked from outside, and a way for
// other handlers to leave a call.
#ifndef RAVIX_TEST_IMPL_EXECUTION_MONITOR_INTERNAL_HPP
#define RAVIX_TEST_IMPL_EXECUTION_MONITOR_INTERNAL_HPP

namespace ravix {
class execution_exception;

namespace detail {

// A callable by reference, which a monitored call invokes without copying
// it into a callback.
struct monitored_call {
    int (*invoke)(void* target);
    void* target;
};

// execution_monitor::execute_described without a call wrapper.
bool execute_monitored(monitored_call call, bool catch_system_errors, int timeout, int& result,
                       execution_exception& failure);

// Null when no monitored call is running.
void const* active_signal_handler();

// From a signal handler: jumps back to the innermost monitored call, which
// describes sig, as a time-out leaves one. Returns when no call is running.
void leave_monitored_call(int sig);

} // namespace detail
} // namespace ravix

#endif
