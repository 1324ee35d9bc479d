// The execution monitor: the signal actions and the alarm around one
// monitored call, and the translation of whatever escapes it.
#include <ravix/test/execution_monitor.hpp>

#include <ravix/test/impl/execution_monitor_internal.hpp>
#include <ravix/test/impl/fork_guard.hpp>
#include <ravix/test/impl/terminate_description.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ravix {
namespace detail {
namespace {

// The fatal signals the monitor turns into failures. A signal added here is
// caught in the monitored thread and in every other thread alike.
struct monitored_signal {
    int number;
    execution_exception::error_code code;
    char const* message;
    bool memory_fault; // taken on the alternate stack
};

monitored_signal const s_monitored_signals[] = {
    {SIGFPE, execution_exception::system_failure, "signal: SIGFPE (arithmetic exception)", false},
    {SIGILL, execution_exception::system_failure, "signal: SIGILL (illegal instruction)", false},
    {SIGTRAP, execution_exception::system_failure,
     "signal: SIGTRAP (perhaps integer divide by zero)", false},
    {SIGSEGV, execution_exception::system_fatal_failure, "signal: memory access violation", true},
    {SIGBUS, execution_exception::system_fatal_failure, "signal: memory access violation", true},
    {SIGABRT, execution_exception::system_failure, "signal: SIGABRT (application abort requested)",
     false},
};
std::size_t const monitored_signal_count = sizeof s_monitored_signals / sizeof *s_monitored_signals;

monitored_signal const* find_monitored(int sig) {
    for (monitored_signal const& s : s_monitored_signals)
        if (s.number == sig)
            return &s;
    return nullptr;
}

// The table's signals and the alarm, unblocked at the start of each call.
sigset_t monitored_signal_set() {
    sigset_t set;
    sigemptyset(&set);
    for (monitored_signal const& m : s_monitored_signals)
        sigaddset(&set, m.number);
    sigaddset(&set, SIGALRM);
    return set;
}

// Installs the signal actions, the alarm and the terminate handler of one
// monitored call and undoes them when destroyed. Live handlers form a stack
// through previous_handler; a signal always resumes at the innermost one,
// whoever installed the action.
class signal_handler {
public:
    signal_handler(bool catch_system_errors, int timeout);
    ~signal_handler();
    // The handler stack holds its address.
    signal_handler(signal_handler const&) = delete;
    signal_handler& operator=(signal_handler const&) = delete;

    static std::atomic<signal_handler*> s_active_handler;
    // The thread that runs the monitored calls: only it may jump to
    // jump_target. Other threads read it, never the handler itself, whose
    // storage is the monitored thread's stack.
    static std::atomic<pid_t> s_monitored_thread;

    // What the monitored call and the signal handlers share.
    sigjmp_buf jump_target;
    // Why the monitored thread jumped back: its own signal, or
    // foreign_fault_jump.
    int volatile jump_reason;
    // The mask the call started with, restored after a jump back.
    sigset_t saved_mask;

private:
    struct sigaction saved_actions[monitored_signal_count];
    struct sigaction saved_alrm_action;
    std::terminate_handler saved_terminate;
    signal_handler* previous_handler;
    pid_t previous_monitored_thread;
    bool signals_set;
    bool timeout_set;
};

std::atomic<signal_handler*> signal_handler::s_active_handler{nullptr};
std::atomic<pid_t> signal_handler::s_monitored_thread{0};

pid_t current_thread() { return static_cast<pid_t>(syscall(SYS_gettid)); }

// The calling thread's id, asked of the kernel once per thread: a run makes
// one monitored call per test case. Not for signal context, where a first
// use of this thread-local storage could allocate.
thread_local pid_t t_own_thread = 0;

pid_t own_thread() {
    if (t_own_thread == 0)
        t_own_thread = current_thread();
    return t_own_thread;
}

// The child of a fork is another thread, with another id.
void forget_own_thread() { t_own_thread = 0; }
int const s_thread_id_reset_registered = pthread_atfork(nullptr, nullptr, &forget_own_thread);

// A fault of another thread than the monitored one ends the run: that
// thread can neither return from its handler (a synchronous fault would
// happen again) nor jump onto the monitored thread's stack. So it claims the
// one report, tells the monitored thread, and waits for the process to end.
// s_foreign_fault is the fault's signal, or terminate_fault; once set it
// stays set, and every later fault of another thread only waits.
int const terminate_fault = -1;
int const foreign_fault_jump = -2;
std::atomic<bool> s_foreign_fault_claimed{false};
std::atomic<int> s_foreign_fault{0};
std::atomic<pid_t> s_foreign_fault_told{0};
// What std::terminate was called on, written before s_foreign_fault is set.
char s_terminate_report[512];

[[noreturn]] void wait_for_the_end() {
    for (;;)
        pause();
}

// Once the claim is won: the monitored thread jumps back and describes it.
void tell_monitored_thread(pid_t monitored, int fault) {
    s_foreign_fault_told.store(monitored);
    s_foreign_fault.store(fault);
    syscall(SYS_tgkill, getpid(), monitored, SIGABRT);
}

// Runs in signal context, possibly in the middle of malloc or of a write, so
// it may do nothing that is not async-signal-safe: in the monitored thread it
// only jumps back to the monitored call, where the signal is described.
void monitored_signal_handler(int sig) {
    signal_handler* const active = signal_handler::s_active_handler.load();
    pid_t const monitored = signal_handler::s_monitored_thread.load();
    pid_t const self = current_thread();
    if (active && self == monitored) {
        active->jump_reason = s_foreign_fault.load() != 0 ? foreign_fault_jump : sig;
        siglongjmp(active->jump_target, 1);
    }
    if (sig == SIGALRM) {
        // The time limit, delivered to whichever thread: it ends the
        // monitored one.
        if (active)
            syscall(SYS_tgkill, getpid(), monitored, SIGALRM);
        return;
    }
    bool const ours = active || s_foreign_fault.load() != 0;
    if (!ours || self == s_foreign_fault_told.load()) {
        // No monitored call to tell: the signal's own action ends the process.
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    bool claimed = false;
    if (active && s_foreign_fault_claimed.compare_exchange_strong(claimed, true))
        tell_monitored_thread(monitored, sig);
    wait_for_the_end();
}

// Describes into s_terminate_report why std::terminate was called.
void describe_terminate_cause();

// An exception that escapes a thread's function (a failed requirement's
// abort among them) ends in std::terminate: in another thread than the
// monitored one, it is the same kind of fault as a signal there.
void monitored_terminate() {
    signal_handler* const active = signal_handler::s_active_handler.load();
    pid_t const monitored = signal_handler::s_monitored_thread.load();
    if (active && current_thread() != monitored) {
        bool claimed = false;
        if (s_foreign_fault_claimed.compare_exchange_strong(claimed, true)) {
            describe_terminate_cause();
            tell_monitored_thread(monitored, terminate_fault);
        }
        wait_for_the_end();
    }
    // The standard library's own handler, after an earlier jump out of it,
    // would only say "terminate called recursively".
    write_terminate_description();
    std::abort();
}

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

// The action the monitor installs, for memory faults on the alternate stack.
struct sigaction monitor_action(bool memory_fault) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = &monitored_signal_handler;
    action.sa_flags = memory_fault ? SA_ONSTACK : 0;
    sigemptyset(&action.sa_mask);
    return action;
}

// The saved actions are written by the calls that install ours before they
// are read, so they are left uninitialised here.
signal_handler::signal_handler(bool catch_system_errors, int timeout)
    : jump_reason(0), saved_terminate(nullptr), previous_handler(s_active_handler.load()),
      previous_monitored_thread(s_monitored_thread.load()), signals_set(catch_system_errors),
      timeout_set(timeout > 0) {
    s_monitored_thread.store(own_thread());
    s_active_handler.store(this);

    static struct sigaction const plain = monitor_action(false);
    if (signals_set) {
        static struct sigaction const on_alternate_stack = monitor_action(true);
        // Only a memory fault can come from an exhausted stack.
        ensure_alternate_stack();
        for (std::size_t i = 0; i < monitored_signal_count; ++i)
            sigaction(s_monitored_signals[i].number,
                      s_monitored_signals[i].memory_fault ? &on_alternate_stack : &plain,
                      &saved_actions[i]);
        saved_terminate = std::set_terminate(&monitored_terminate);
    }
    if (timeout_set) {
        sigaction(SIGALRM, &plain, &saved_alrm_action);
        alarm(static_cast<unsigned>(timeout));
    }
    // A body that left a monitored signal blocked must not disarm the next
    // call: one call both unblocks them and saves the mask a jump restores.
    static sigset_t const monitored = monitored_signal_set();
    sigprocmask(SIG_UNBLOCK, &monitored, &saved_mask);
}

signal_handler::~signal_handler() {
    // The alarm goes first, so it cannot fire once its action is gone.
    if (timeout_set) {
        alarm(0);
        sigaction(SIGALRM, &saved_alrm_action, nullptr);
    }
    // After a fault of another thread the actions stay: any later fault of
    // a thread still running only waits, while the report is written.
    if (signals_set && s_foreign_fault.load() == 0) {
        for (std::size_t i = 0; i < monitored_signal_count; ++i)
            sigaction(s_monitored_signals[i].number, &saved_actions[i], nullptr);
        std::set_terminate(saved_terminate);
    }
    s_active_handler.store(previous_handler);
    s_monitored_thread.store(previous_monitored_thread);
    leave_if_forked_inside(this);
}

struct jump_description {
    execution_exception::error_code code;
    char const* message;
    char const* suffix;
};

jump_description describe_jump(int reason) {
    execution_exception::error_code const fatal = execution_exception::system_fatal_failure;
    if (reason == foreign_fault_jump) {
        int const fault = s_foreign_fault.load();
        if (fault == terminate_fault)
            return {fatal, s_terminate_report, ""};
        monitored_signal const* const s = find_monitored(fault);
        return {fatal, s ? s->message : "signal: unrecognized signal",
                " in a thread other than the test case's"};
    }
    // Termination requests end the run; they are taken by the run, not here.
    if (reason == SIGTERM)
        return {fatal, "signal: SIGTERM (termination requested)", ""};
    if (reason == SIGINT)
        return {fatal, "signal: SIGINT (interrupted)", ""};
    if (reason == SIGALRM)
        return {execution_exception::timeout_failure,
                "signal: SIGALRM (timeout while executing function)", ""};
    if (monitored_signal const* const s = find_monitored(reason))
        return {s->code, s->message, ""};
    return {execution_exception::system_failure, "signal: unrecognized signal", ""};
}

} // namespace

void const* active_signal_handler() { return signal_handler::s_active_handler.load(); }

void leave_monitored_call(int sig) {
    if (signal_handler* const active = signal_handler::s_active_handler.load()) {
        active->jump_reason = sig;
        siglongjmp(active->jump_target, 1);
    }
}

} // namespace detail

namespace {

// The message of the most recent translated failure; an execution_exception
// points into it, so translating needs no allocation beyond the exception.
char report_buffer[512];
std::size_t const report_length_limit = sizeof(report_buffer) - 1;

// Appends piece up to its first NUL, as far as the limit lets it.
std::size_t append_piece(char* buffer, std::size_t used, unit_test::const_string piece) {
    for (char const* c = piece.begin(); c != piece.end() && *c && used < report_length_limit; ++c)
        buffer[used++] = *c;
    return used;
}

// Both pieces are cut at a NUL, and the whole at report_length_limit
// characters, without a mark.
execution_exception describe_into(char (&buffer)[512], execution_exception::error_code code,
                                  unit_test::const_string prefix, unit_test::const_string text) {
    std::size_t const used = append_piece(buffer, append_piece(buffer, 0, prefix), text);
    buffer[used] = '\0';
    return execution_exception(code, unit_test::const_string(buffer));
}

execution_exception describe(execution_exception::error_code code, unit_test::const_string prefix,
                             unit_test::const_string text) {
    return describe_into(report_buffer, code, prefix, text);
}

// How a call whose exceptions were translated ended.
enum class call_end { returned, aborted, described };

// Builds a Scope from args, calls call with it and describes into failure
// whatever escapes: aborted for execution_aborted, which ends a call
// quietly; an execution_exception is described already and leaves as it is.
// Derived types come before their bases: the first matching clause wins.
// Catching around the call itself spares an escaping exception the second
// unwind that a rethrow would cost; and the scope, whose destructor undoes
// what the call set up, is destroyed by the very frame that catches, so the
// unwind does not stop on its way for that destructor alone.
template <typename Scope, typename Call, typename... Args>
call_end translate_escaped(Call const& call, execution_exception& failure, char (&buffer)[512],
                           Args... args) {
    execution_exception::error_code const cpp_failure = execution_exception::cpp_exception_failure;
    try {
        Scope scope(args...);
        call(scope);
        return call_end::returned;
    } catch (execution_aborted const&) {
        return call_end::aborted;
    } catch (char const* ex) {
        failure = describe_into(buffer, cpp_failure, "C string: ", ex);
    } catch (std::string const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::string: ", ex);
    } catch (std::bad_alloc const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::bad_alloc: ", ex.what());
    } catch (std::bad_cast const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::bad_cast: ", ex.what());
    } catch (std::bad_typeid const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::bad_typeid: ", ex.what());
    } catch (std::bad_exception const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::bad_exception: ", ex.what());
    } catch (std::domain_error const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::domain_error: ", ex.what());
    } catch (std::invalid_argument const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::invalid_argument: ", ex.what());
    } catch (std::length_error const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::length_error: ", ex.what());
    } catch (std::out_of_range const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::out_of_range: ", ex.what());
    } catch (std::range_error const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::range_error: ", ex.what());
    } catch (std::overflow_error const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::overflow_error: ", ex.what());
    } catch (std::underflow_error const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::underflow_error: ", ex.what());
    } catch (std::logic_error const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::logic_error: ", ex.what());
    } catch (std::runtime_error const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::runtime_error: ", ex.what());
    } catch (std::exception const& ex) {
        failure = describe_into(buffer, cpp_failure, "std::exception: ", ex.what());
    } catch (execution_exception const&) {
        throw;
    } catch (...) {
        failure = describe_into(buffer, cpp_failure, "unknown type", unit_test::const_string());
    }
    return call_end::described;
}

// What a translated call sets up when it sets up nothing.
struct no_scope {};

// For a caller already inside a handler: describes the exception being
// handled, by rethrowing it into the same table; false when it is
// execution_aborted.
bool describe_active_exception(execution_exception& failure, char (&buffer)[512]) {
    return translate_escaped<no_scope>([](no_scope&) { throw; }, failure, buffer) !=
           call_end::aborted;
}

} // namespace

namespace detail {
namespace {

void describe_terminate_cause() {
    char const* const where = "std::terminate called in a thread other than the test case's";
    static char cause[512];
    execution_exception failure(execution_exception::no_failure, unit_test::const_string());
    bool described = false;
    bool aborted = false;
    // The exception that ended in std::terminate is the one being handled:
    // the translator rethrows it itself.
    if (std::current_exception()) {
        try {
            described = describe_active_exception(failure, cause);
            aborted = !described;
        } catch (execution_exception const& ex) {
            failure = ex;
            described = true;
        }
    }
    if (aborted)
        describe_into(s_terminate_report, execution_exception::system_fatal_failure, where,
                      ", after a failed requirement there");
    else if (described)
        describe_into(s_terminate_report, execution_exception::system_fatal_failure, where,
                      std::string(", on ") +
                          std::string(failure.what().begin(), failure.what().end()));
    else
        describe_into(s_terminate_report, execution_exception::system_fatal_failure, where, "");
}

} // namespace
} // namespace detail

namespace detail {
namespace {

// The handler is the translated call's scope, so it is destroyed, and the
// previous actions are back, before what escaped is described; the table's
// handlers catch the body's exception as it is first thrown. call returns
// an int, and is inlined where the jump target is recorded: one frame less
// for an escaping exception to unwind.
template <typename Call>
bool run_monitored(Call const& call, bool catch_system_errors, int timeout, int& result,
                   execution_exception& failure) {
    // Written after the jump target is recorded and read after a jump back,
    // so they must live in memory rather than in registers.
    int volatile jumped = 0;
    int volatile returned = 0;

    call_end const end = translate_escaped<signal_handler>(
        [&](signal_handler& local_handler) {
            if (sigsetjmp(local_handler.jump_target, 0) == 0) {
                returned = call();
            } else {
                jumped = local_handler.jump_reason;
                // Back by a jump: the caught signal is still blocked as while
                // its handler ran, and std::terminate's state is left half-done.
                sigprocmask(SIG_SETMASK, &local_handler.saved_mask, nullptr);
                reset_terminate_after_jump();
            }
        },
        failure, report_buffer, catch_system_errors, timeout);
    if (end != call_end::returned) {
        result = 0;
        return end == call_end::aborted;
    }
    if (jumped != 0) {
        jump_description const d = describe_jump(jumped);
        failure = describe(d.code, d.message, d.suffix);
        return false;
    }
    result = returned;
    return true;
}

} // namespace

bool execute_monitored(unit_test::callback0<unit_test::ut_detail::unused> const& body,
                       bool catch_system_errors, int timeout, int& result,
                       execution_exception& failure) {
    return run_monitored(
        [&body] {
            body();
            return 0;
        },
        catch_system_errors, timeout, result, failure);
}

} // namespace detail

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

bool execution_monitor::execute_described(unit_test::callback0<int> const& F,
                                          bool catch_system_errors, int timeout, int& result,
                                          execution_exception& failure) {
    if (call_wrapper* const wrapper = m_call_wrapper)
        return detail::run_monitored([wrapper, &F] { return wrapper->call(F); },
                                     catch_system_errors, timeout, result, failure);
    return detail::run_monitored([&F] { return F(); }, catch_system_errors, timeout, result,
                                 failure);
}

void detect_memory_leak(long) {}

} // namespace ravix
