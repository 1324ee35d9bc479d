// What the execution monitor shows of its signal machinery beyond its public
// interface: the innermost live signal handler, so the handler stack can be
// checked from outside.
#ifndef RAVIX_TEST_IMPL_EXECUTION_MONITOR_INTERNAL_HPP
#define RAVIX_TEST_IMPL_EXECUTION_MONITOR_INTERNAL_HPP

namespace ravix {
namespace detail {

// Null when no monitored call is running.
void const* active_signal_handler();

} // namespace detail
} // namespace ravix

#endif
