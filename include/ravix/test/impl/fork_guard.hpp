// A child forked inside a monitored call must not go on to run the rest of
// its parent's test tree: it ends when it leaves that call.
#ifndef RAVIX_TEST_IMPL_FORK_GUARD_HPP
#define RAVIX_TEST_IMPL_FORK_GUARD_HPP

namespace ravix {
namespace detail {

// Called as a monitored call's signal handler is taken down. In a child
// forked while that handler was the innermost, ends the process with _exit:
// quietly, without the parent's exit handlers, report or JUnit file.
void leave_if_forked_inside(void const* handler);

// True in a child forked inside a monitored call: its exit is its own, and
// must write none of the parent's results.
bool forked_in_monitored_call();

} // namespace detail
} // namespace ravix

#endif
