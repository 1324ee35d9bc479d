// execution_monitor: runs a callable so that signals, time-outs and escaped
// exceptions come back as one described failure, an execution_exception.
#ifndef RAVIX_TEST_EXECUTION_MONITOR_HPP
#define RAVIX_TEST_EXECUTION_MONITOR_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/callback.hpp>
#include <ravix/test/export.hpp>

namespace ravix {

class RAVIX_TEST_API execution_exception {
public:
    // Consumers classify by range: keep the gaps.
    enum error_code {
        no_failure = 0,
        user_failure = 200,
        cpp_exception_failure = 205,
        system_failure = 210,
        timeout_failure = 215,
        user_fatal_failure = 220,
        system_fatal_failure = 225
    };

    execution_exception(error_code ec, unit_test::const_string what_msg)
        : m_error_code(ec), m_what(what_msg) {}

    error_code code() const { return m_error_code; }
    unit_test::const_string what() const { return m_what; }

private:
    error_code m_error_code;
    unit_test::const_string m_what;
};

// Thrown out of a monitored call to end it quietly.
class RAVIX_TEST_API execution_aborted {};

// When a monitor holds one, the protected call goes through it: it must call
// F and return an int.
class RAVIX_TEST_API call_wrapper {
public:
    virtual ~call_wrapper() {}
    virtual int call(unit_test::callback0<int> const& F) = 0;
};

class RAVIX_TEST_API execution_monitor {
public:
    execution_monitor();
    // Takes ownership of the wrapper (which may be null).
    explicit execution_monitor(call_wrapper* wrapper);
    ~execution_monitor();
    execution_monitor(execution_monitor const&) = delete;
    execution_monitor& operator=(execution_monitor const&) = delete;

    // Returns F's result, or 0 when F throws execution_aborted. Anything else
    // that goes wrong (a fault signal when catch_system_errors is set, the
    // time limit of timeout seconds when it is positive, any exception)
    // leaves as an execution_exception; its message stays valid only until
    // the next failure is translated.
    int execute(unit_test::callback0<int> const& F, bool catch_system_errors = true,
                int timeout = 0);

protected:
    // As execute, but false with the failure described in failure rather
    // than thrown, true with F's result (0 when aborted) in result: a test
    // case runner saves a throw per failing test case. An execution_exception
    // escaping F still leaves unchanged.
    bool execute_described(unit_test::callback0<int> const& F, bool catch_system_errors,
                           int timeout, int& result, execution_exception& failure);

private:
    call_wrapper* m_call_wrapper; // owned; null unless a wrapper was given
};

// Hook for a memory-leak detector; this platform has none.
RAVIX_TEST_API void detect_memory_leak(long break_alloc);

} // namespace ravix

#endif
