// The run's termination signals: the handler only records the signal and
// leaves a monitored call; the run loop and main do the rest.
#include <ravix/test/impl/run_signals.hpp>

#include <ravix/test/impl/execution_monitor_internal.hpp>

#include <initializer_list>

#include <pthread.h>
#include <signal.h>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

sig_atomic_t volatile s_recorded_signal = 0;
bool s_run_signals_installed = false;
pthread_t s_run_thread;

// Signal context: nothing is written here, and later signals (one during the
// report) change nothing, so the report finishes. A signal for the process
// may land in any thread; only the run's own may jump back into its call.
void record_run_signal(int sig) {
    if (!pthread_equal(pthread_self(), s_run_thread)) {
        pthread_kill(s_run_thread, sig);
        return;
    }
    if (s_recorded_signal != 0)
        return;
    s_recorded_signal = sig;
    detail::leave_monitored_call(sig);
}

} // namespace

void install_run_signals() {
    if (s_run_signals_installed)
        return;
    s_run_signals_installed = true;
    s_run_thread = pthread_self();
    struct sigaction action;
    action.sa_handler = &record_run_signal;
    // The writes of the report are not cut short by a signal it ignores.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    for (int sig : {SIGTERM, SIGINT}) {
        struct sigaction previous;
        // A signal the caller chose to ignore stays ignored.
        if (sigaction(sig, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        sigaction(sig, &action, nullptr);
    }
}

int termination_requested() { return s_recorded_signal; }

void end_by_recorded_signal() {
    int const sig = s_recorded_signal;
    if (sig == 0)
        return;
    signal(sig, SIG_DFL);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, sig);
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    raise(sig);
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
