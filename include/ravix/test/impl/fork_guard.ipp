// The fork guard: a fork handler remembers, in the child, which monitored
// call was running; leaving that call ends the child.
#include <ravix/test/impl/fork_guard.hpp>

#include <ravix/test/impl/execution_monitor_internal.hpp>

#include <pthread.h>
#include <unistd.h>

namespace ravix {
namespace detail {

namespace {

// Null in the parent; in a forked child, the handler that was innermost.
void const* s_forked_inside = nullptr;

void note_fork_in_child() { s_forked_inside = active_signal_handler(); }

// Registered while the library loads, so no test body can fork before it.
int const s_fork_handler_registered = pthread_atfork(nullptr, nullptr, &note_fork_in_child);

} // namespace

void leave_if_forked_inside(void const* handler) {
    if (s_forked_inside && s_forked_inside == handler)
        _exit(0);
}

bool forked_in_monitored_call() { return s_forked_inside != nullptr; }

} // namespace detail
} // namespace ravix
