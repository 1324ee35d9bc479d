// Shared pieces of the execution monitor's unit tests: the outcome of a
// monitored call as text, the signal actions and alarm as text, and bodies
// that fault.
#ifndef RAVIX_TESTS_UNIT_MONITOR_TEST_SUPPORT_HPP
#define RAVIX_TESTS_UNIT_MONITOR_TEST_SUPPORT_HPP

#include <ravix/test/execution_monitor.hpp>

#include <csignal>
#include <cstdlib>
#include <string>

#include <signal.h>
#include <sys/time.h>

namespace ravix_tests {

inline std::string text_of(ravix::unit_test::const_string s) {
    return std::string(s.begin(), s.end());
}

// "returned N", or the code and message of the execution_exception.
inline std::string outcome_of(ravix::execution_monitor& monitor,
                              ravix::unit_test::callback0<int> const& F, bool catch_system_errors,
                              int timeout) {
    try {
        return "returned " + std::to_string(monitor.execute(F, catch_system_errors, timeout));
    } catch (ravix::execution_exception const& ex) {
        return std::to_string(ex.code()) + " " + text_of(ex.what());
    } catch (...) {
        return "an exception other than execution_exception escaped";
    }
}

inline std::string outcome_of(ravix::unit_test::callback0<int> const& F, bool catch_system_errors,
                              int timeout) {
    ravix::execution_monitor monitor;
    return outcome_of(monitor, F, catch_system_errors, timeout);
}

int const monitored_signals[] = {SIGFPE, SIGTRAP, SIGSEGV, SIGBUS, SIGABRT, SIGALRM};

inline char const* signal_name(int sig) {
    switch (sig) {
    case SIGFPE:
        return "SIGFPE";
    case SIGTRAP:
        return "SIGTRAP";
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGABRT:
        return "SIGABRT";
    case SIGALRM:
        return "SIGALRM";
    default:
        return "?";
    }
}

// The flags a caller can ask for; the C library adds SA_RESTORER of its own.
int const visible_flags = SA_SIGINFO | SA_RESTART | SA_NODEFER | SA_RESETHAND | SA_ONSTACK;

inline std::string describe(struct sigaction const& a) {
    std::string text;
    if (a.sa_handler == SIG_DFL)
        text = "default";
    else if (a.sa_handler == SIG_IGN)
        text = "ignore";
    else
        text = "function";
    text += " flags=" + std::to_string(a.sa_flags & visible_flags) + " mask={";
    for (int sig = 1; sig < 32; ++sig)
        if (sigismember(&a.sa_mask, sig) == 1)
            text += " " + std::to_string(sig);
    return text + " }";
}

inline bool alarm_armed() {
    itimerval remaining = {};
    getitimer(ITIMER_REAL, &remaining);
    return remaining.it_value.tv_sec != 0 || remaining.it_value.tv_usec != 0;
}

// The six monitored signal actions and the alarm, one line each.
inline std::string signal_state() {
    std::string text;
    for (int sig : monitored_signals) {
        struct sigaction current = {};
        sigaction(sig, nullptr, &current);
        text += std::string(signal_name(sig)) + ": " + describe(current) + "\n";
    }
    return text + (alarm_armed() ? "alarm armed\n" : "no alarm\n");
}

// What the monitor installs: a function, nothing blocked, and no flags but
// the alternate stack for the memory faults, which an overflowing stack
// raises.
inline bool taken_over(int sig) {
    struct sigaction current = {};
    sigaction(sig, nullptr, &current);
    int const flags = (sig == SIGSEGV || sig == SIGBUS) ? SA_ONSTACK : 0;
    return describe(current) == "function flags=" + std::to_string(flags) + " mask={ }";
}

// Distinct from anything the monitor, the C library or a sanitizer would
// install, so that putting back the wrong action shows. Ignoring a fault
// signal does not stop a real fault from ending the process.
inline void install_marker_actions() {
    struct sigaction marker = {};
    marker.sa_handler = SIG_IGN;
    marker.sa_flags = SA_RESTART | SA_NODEFER;
    sigemptyset(&marker.sa_mask);
    sigaddset(&marker.sa_mask, SIGUSR1);
    for (int sig : monitored_signals)
        sigaction(sig, &marker, nullptr);
}

// Faulting bodies. The sanitizer for undefined behaviour would report the
// fault itself and end the process before the signal is raised. Volatile
// values and accesses keep the optimiser from seeing the fault, or from
// dropping a store it proves goes nowhere.
__attribute__((no_sanitize("undefined"))) inline int writes_through_null() {
    int volatile* volatile target = nullptr;
    *target = 1;
    return 1;
}

__attribute__((no_sanitize("undefined"))) inline int divides_by_zero() {
    // Both operands unknown: 1 / x compiles to a comparison, not a division.
    int volatile dividend = 1;
    int volatile divisor = 0;
    int volatile quotient = dividend / divisor;
    return quotient;
}

inline int aborts() { std::abort(); }

// Each frame holds a buffer the optimiser cannot drop and the call is not in
// tail position, so the recursion ends only when the stack does.
inline bool volatile s_keep_recursing = true;
__attribute__((noinline)) inline int recurses(int depth) {
    char volatile frame[1024];
    frame[0] = static_cast<char>(depth);
    if (!s_keep_recursing)
        return frame[0];
    return recurses(depth + 1) + frame[depth % 2];
}

inline int overflows_stack() { return recurses(0); }

inline int loops_forever() {
    for (unsigned long volatile spins = 0;; spins = spins + 1) {
    }
}

template <int Sig> int raises() {
    std::raise(Sig);
    return 1;
}

} // namespace ravix_tests

#endif
