// The execution monitor: the signal actions and the alarm around one
// monitored call, and the translation of whatever escapes it.
#include <ravix/test/execution_monitor.hpp>

#include <ravix/test/impl/execution_monitor_internal.hpp>
#include <ravix/test/impl/fork_guard.hpp>
#include <ravix/test/impl/terminate_description.hpp>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <setjmp.h>
#include <signal.h>
#include <unistd.h>

namespace ravix {
namespace detail {
namespace {

// Installs the signal actions and the alarm of one monitored call and undoes
// both when destroyed. Live handlers form a stack through previous_handler;
// a signal always resumes at the innermost one, whoever installed the action.
class signal_handler {
public:
    signal_handler(bool catch_system_errors, int timeout);
    ~signal_handler();
    // The handler stack holds its address.
    signal_handler(signal_handler const&) = delete;
    signal_handler& operator=(signal_handler const&) = delete;

    static signal_handler* s_active_handler;

private:
    friend class ravix::execution_monitor;
    friend void monitored_signal_handler(int sig);
    friend void ravix::detail::leave_monitored_call(int sig);

    struct sigaction installed_action;
    struct sigaction saved_fpe_action;
    struct sigaction saved_ill_action;
    struct sigaction saved_trap_action;
    struct sigaction saved_segv_action;
    struct sigaction saved_bus_action;
    struct sigaction saved_abrt_action;
    struct sigaction saved_alrm_action;
    sigjmp_buf jump_target;
    // The mask the call started with, restored after a jump back.
    sigset_t saved_mask;
    signal_handler* previous_handler;
    bool signals_set;
    bool timeout_set;
};

signal_handler* signal_handler::s_active_handler = nullptr;

// A body that overflows its stack faults with no stack left to run a handler
// on, which would end the process without a report. So memory faults are
// taken on an alternate stack, set up on first need and kept for the life of
// the process; one already in place (the program's own, or a sanitizer's)
// is used as it is.
void ensure_alternate_stack() {
    static bool s_ready = false;
    if (s_ready)
        return;
    s_ready = true;

    stack_t current;
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE))
        return;
    // Static storage: it is never freed, and allocating it costs nothing at
    // fault time. Large enough for the handler and the jump back.
    static char s_alternate_stack[64 * 1024];
    stack_t wanted;
    wanted.ss_sp = s_alternate_stack;
    wanted.ss_size = sizeof s_alternate_stack;
    wanted.ss_flags = 0;
    sigaltstack(&wanted, nullptr);
}

// Runs in signal context, possibly in the middle of malloc or of a write, so
// it may do nothing that is not async-signal-safe: it only jumps back to the
// monitored call, where the signal is described.
void monitored_signal_handler(int sig) {
    siglongjmp(signal_handler::s_active_handler->jump_target, sig);
}

signal_handler::signal_handler(bool catch_system_errors, int timeout)
    : installed_action(), saved_fpe_action(), saved_ill_action(), saved_trap_action(),
      saved_segv_action(), saved_bus_action(), saved_abrt_action(), saved_alrm_action(),
      previous_handler(s_active_handler), signals_set(catch_system_errors),
      timeout_set(timeout > 0) {
    s_active_handler = this;

    if (signals_set || timeout_set) {
        installed_action.sa_handler = &monitored_signal_handler;
        installed_action.sa_flags = 0;
        sigemptyset(&installed_action.sa_mask);
    }
    if (signals_set) {
        // Only a memory fault can come from an exhausted stack.
        ensure_alternate_stack();
        struct sigaction memory_fault_action = installed_action;
        memory_fault_action.sa_flags |= SA_ONSTACK;
        sigaction(SIGFPE, &installed_action, &saved_fpe_action);
        sigaction(SIGILL, &installed_action, &saved_ill_action);
        sigaction(SIGTRAP, &installed_action, &saved_trap_action);
        sigaction(SIGSEGV, &memory_fault_action, &saved_segv_action);
        sigaction(SIGBUS, &memory_fault_action, &saved_bus_action);
        sigaction(SIGABRT, &installed_action, &saved_abrt_action);
    }
    if (timeout_set) {
        sigaction(SIGALRM, &installed_action, &saved_alrm_action);
        alarm(static_cast<unsigned>(timeout));
    }
    // A body that left a monitored signal blocked must not disarm the next
    // call: one call both unblocks them and saves the mask a jump restores.
    sigset_t monitored;
    sigemptyset(&monitored);
    for (int sig : {SIGFPE, SIGILL, SIGTRAP, SIGSEGV, SIGBUS, SIGABRT, SIGALRM})
        sigaddset(&monitored, sig);
    sigprocmask(SIG_UNBLOCK, &monitored, &saved_mask);
}

signal_handler::~signal_handler() {
    // The alarm goes first, so it cannot fire once its action is gone.
    if (timeout_set) {
        alarm(0);
        sigaction(SIGALRM, &saved_alrm_action, nullptr);
    }
    if (signals_set) {
        sigaction(SIGFPE, &saved_fpe_action, nullptr);
        sigaction(SIGILL, &saved_ill_action, nullptr);
        sigaction(SIGTRAP, &saved_trap_action, nullptr);
        sigaction(SIGSEGV, &saved_segv_action, nullptr);
        sigaction(SIGBUS, &saved_bus_action, nullptr);
        sigaction(SIGABRT, &saved_abrt_action, nullptr);
    }
    s_active_handler = previous_handler;
    leave_if_forked_inside(this);
}

} // namespace

void const* active_signal_handler() { return signal_handler::s_active_handler; }

void leave_monitored_call(int sig) {
    if (signal_handler::s_active_handler)
        siglongjmp(signal_handler::s_active_handler->jump_target, sig);
}

} // namespace detail

namespace {

// The message of the most recent translated failure; an execution_exception
// points into it, so translating needs no allocation beyond the exception.
char report_buffer[512];
std::size_t const report_length_limit = sizeof(report_buffer) - 1;

// Both pieces are cut at a NUL, and the whole at report_length_limit
// characters, without a mark.
execution_exception describe(execution_exception::error_code code, unit_test::const_string prefix,
                             unit_test::const_string text) {
    report_buffer[0] = '\0';
    std::strncat(report_buffer, prefix.begin(), std::min(prefix.size(), report_length_limit));
    std::size_t const used = std::strlen(report_buffer);
    std::strncat(report_buffer, text.begin(), std::min(text.size(), report_length_limit - used));
    return execution_exception(code, unit_test::const_string(report_buffer));
}

// Describes the exception being handled into failure; false when it is
// execution_aborted, which ends a call quietly. An execution_exception is
// described already and leaves as it is. Derived types come before their
// bases: the first matching clause wins.
bool describe_active_exception(execution_exception& failure) {
    execution_exception::error_code const cpp_failure = execution_exception::cpp_exception_failure;
    try {
        throw;
    } catch (execution_aborted const&) {
        return false;
    } catch (char const* ex) {
        failure = describe(cpp_failure, "C string: ", ex);
    } catch (std::string const& ex) {
        failure = describe(cpp_failure, "std::string: ", ex);
    } catch (std::bad_alloc const& ex) {
        failure = describe(cpp_failure, "std::bad_alloc: ", ex.what());
    } catch (std::bad_cast const& ex) {
        failure = describe(cpp_failure, "std::bad_cast: ", ex.what());
    } catch (std::bad_typeid const& ex) {
        failure = describe(cpp_failure, "std::bad_typeid: ", ex.what());
    } catch (std::bad_exception const& ex) {
        failure = describe(cpp_failure, "std::bad_exception: ", ex.what());
    } catch (std::domain_error const& ex) {
        failure = describe(cpp_failure, "std::domain_error: ", ex.what());
    } catch (std::invalid_argument const& ex) {
        failure = describe(cpp_failure, "std::invalid_argument: ", ex.what());
    } catch (std::length_error const& ex) {
        failure = describe(cpp_failure, "std::length_error: ", ex.what());
    } catch (std::out_of_range const& ex) {
        failure = describe(cpp_failure, "std::out_of_range: ", ex.what());
    } catch (std::range_error const& ex) {
        failure = describe(cpp_failure, "std::range_error: ", ex.what());
    } catch (std::overflow_error const& ex) {
        failure = describe(cpp_failure, "std::overflow_error: ", ex.what());
    } catch (std::underflow_error const& ex) {
        failure = describe(cpp_failure, "std::underflow_error: ", ex.what());
    } catch (std::logic_error const& ex) {
        failure = describe(cpp_failure, "std::logic_error: ", ex.what());
    } catch (std::runtime_error const& ex) {
        failure = describe(cpp_failure, "std::runtime_error: ", ex.what());
    } catch (std::exception const& ex) {
        failure = describe(cpp_failure, "std::exception: ", ex.what());
    } catch (execution_exception const&) {
        throw;
    } catch (...) {
        failure = describe(cpp_failure, "unknown type", unit_test::const_string());
    }
    return true;
}

} // namespace

execution_monitor::execution_monitor() : m_call_wrapper(nullptr) {}

execution_monitor::execution_monitor(call_wrapper* wrapper) : m_call_wrapper(wrapper) {}

execution_monitor::~execution_monitor() { delete m_call_wrapper; }

int execution_monitor::execute(unit_test::callback0<int> const& F, bool catch_system_errors,
                               int timeout) {
    int result = 0;
    execution_exception failure(execution_exception::no_failure, unit_test::const_string());
    if (!execute_described(F, catch_system_errors, timeout, result, failure))
        throw failure;
    return result;
}

// The handler lives inside the try block, so it is destroyed, and the
// previous actions are back, before what escaped is described. One frame
// both holds the handler and catches: an escaping exception then unwinds
// straight to its handler.
bool execution_monitor::execute_described(unit_test::callback0<int> const& F,
                                          bool catch_system_errors, int timeout, int& result,
                                          execution_exception& failure) {
    // Written after the jump target is recorded and read after a jump back,
    // so they must live in memory rather than in registers.
    execution_exception::error_code volatile code = execution_exception::no_failure;
    int volatile returned = 0;
    char const* volatile message = "";

    try {
        detail::signal_handler local_handler(catch_system_errors, timeout);

        detail::terminate_description describing_terminate;
        switch (sigsetjmp(detail::signal_handler::s_active_handler->jump_target, 0)) {
        case 0:
            returned = m_call_wrapper ? m_call_wrapper->call(F) : F();
            break;
        case SIGILL:
            code = execution_exception::system_failure;
            message = "signal: SIGILL (illegal instruction)";
            break;
        case SIGTERM:
            code = execution_exception::system_fatal_failure;
            message = "signal: SIGTERM (termination requested)";
            break;
        case SIGINT:
            code = execution_exception::system_fatal_failure;
            message = "signal: SIGINT (interrupted)";
            break;
        case SIGTRAP:
            code = execution_exception::system_failure;
            message = "signal: SIGTRAP (perhaps integer divide by zero)";
            break;
        case SIGABRT:
            code = execution_exception::system_failure;
            message = "signal: SIGABRT (application abort requested)";
            break;
        case SIGFPE:
            code = execution_exception::system_failure;
            message = "signal: SIGFPE (arithmetic exception)";
            break;
        case SIGBUS:
        case SIGSEGV:
            code = execution_exception::system_fatal_failure;
            message = "signal: memory access violation";
            break;
        case SIGALRM:
            code = execution_exception::timeout_failure;
            message = "signal: SIGALRM (timeout while executing function)";
            break;
        default:
            code = execution_exception::system_failure;
            message = "signal: unrecognized signal";
            break;
        }
        if (code != execution_exception::no_failure) {
            // Back by a jump: the caught signal is still blocked as while
            // its handler ran, and std::terminate's state is left half-done.
            sigprocmask(SIG_SETMASK, &local_handler.saved_mask, nullptr);
            describing_terminate.reset_after_jump();
        }
    } catch (...) {
        result = 0;
        return !describe_active_exception(failure);
    }
    if (code != execution_exception::no_failure) {
        failure = describe(code, message, unit_test::const_string());
        return false;
    }
    result = returned;
    return true;
}

void detect_memory_leak(long) {}

} // namespace ravix
