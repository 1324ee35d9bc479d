// The test case runner: how each way a test case body ends is reported to
// the observers and classified for the framework.
#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/unit_test_monitor.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include "child_process.hpp"
#include "monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using ravix::execution_exception;
using namespace ravix::unit_test;
using namespace ravix_tests;

namespace {

// Runs a test case body through the monitor and flattens the outcome into one string: the
// translated result as a number, a space, then the events a recording observer saw, in order. Only
// aborts and caught exceptions leave a trace in that string, so a body that ends normally yields
// "0 ". The tables compare whole strings, which means that a missing, extra or reordered event
// fails a row. Rows that raise signals or never return go through a child process, where the
// runtime parameter is set before the case runs.
struct event_recorder : test_observer {
    void test_start(unsigned long) override {}
    void test_finish() override {}
    void test_aborted() override { events += "test_aborted;"; }
    void test_unit_start(test_unit const&) override {}
    void test_unit_finish(test_unit const&, unsigned long) override {}
    void test_unit_skipped(test_unit const&) override {}
    void test_unit_aborted(test_unit const&) override { events += "test_unit_aborted;"; }
    void assertion_result(bool) override {}
    void exception_caught(execution_exception const& ex) override {
        events += "exception_caught " + std::to_string(ex.code()) + " " + text_of(ex.what()) + ";";
    }
    std::string events;
};

// The result of running a test case with that body, then the events seen.
std::string run_case(callback0<ut_detail::unused> const& body, unsigned timeout = 0) {
    event_recorder recorder;
    // The recorder is a local registered by reference, so the observers have to be reset before
    // this function returns.
    framework::register_observer(recorder);
    // Owned by the framework's registry from here on.
    test_case* tc = new test_case("runner_case", body);
    // Set before execution, because the monitor is handed nothing but the test case and has to
    // find the limit there.
    tc->timeout = timeout;
    // The result goes through int so that it prints as a number: a body throwing code 200 gives
    // "-2 exception_caught 200 coded;test_unit_aborted;".
    int const result = unit_test_monitor_t::instance().execute_and_translate(*tc);
    framework::reset_observers();
    return std::to_string(result) + " " + recorder.events;
}

// The code is a template argument, so each instantiation is a plain function without parameters
// and fits the body callback. The cast allows a number that has no enumerator, such as 230.
template <int Code> void throws_code() {
    throw execution_exception(static_cast<execution_exception::error_code>(Code), "coded");
}

// Reads the one parameter the runner passes on, as main would.
void set_catch_system_errors(bool on) {
    // Mutable arrays, since argv holds char* and a string literal does not convert to that. As in
    // main, argc counts the program name and the option but not the closing null pointer.
    char program[] = "unit_tests";
    char yes[] = "--catch_system_errors=yes";
    char no[] = "--catch_system_errors=no";
    char* argv[] = {program, on ? yes : no, nullptr};
    int argc = 2;
    runtime_config::init(&argc, argv);
}

} // namespace

// A result of 0 does not imply silence: execution_aborted leaves no event, whereas an exception
// carrying code 0 is still reported and aborts the unit. Both fatal codes, 220 and 225, share -5,
// and a code without a class of its own falls back to -2, like a user failure.
TEST(unit_test_monitor, classifies_every_failure_code_and_reports_each_failure_once) {
    struct row {
        char const* name;
        callback0<ut_detail::unused> body;
        char const* expected;
    } const rows[] = {
        {"returns", [] {}, "0 "},
        {"execution_aborted", [] { throw ravix::execution_aborted(); }, "0 "},
        {"no_failure", &throws_code<0>, "0 exception_caught 0 coded;test_unit_aborted;"},
        {"user_failure", &throws_code<200>, "-2 exception_caught 200 coded;test_unit_aborted;"},
        {"escaped exception", [] { throw std::runtime_error("r"); },
         "-2 exception_caught 205 std::runtime_error: r;test_unit_aborted;"},
        {"system_failure", &throws_code<210>, "-3 exception_caught 210 coded;test_unit_aborted;"},
        {"timeout_failure", &throws_code<215>, "-4 exception_caught 215 coded;test_unit_aborted;"},
        {"user_fatal_failure", &throws_code<220>,
         "-5 exception_caught 220 coded;test_unit_aborted;"},
        {"system_fatal_failure", &throws_code<225>,
         "-5 exception_caught 225 coded;test_unit_aborted;"},
        {"unlisted code", &throws_code<230>, "-2 exception_caught 230 coded;test_unit_aborted;"},
    };
    for (row const& r : rows)
        EXPECT_EQ(run_case(r.body), r.expected) << r.name;
}

// The time limit works independently of the parameter: with system errors not caught, the endless
// loop still ends as -4, but an abort kills the process, so there is no result string to compare.
TEST(unit_test_monitor, runs_the_body_under_the_system_errors_parameter_and_the_case_time_limit) {
    struct row {
        char const* name;
        callback0<ut_detail::unused> body;
        bool catch_system_errors;
        unsigned timeout;
        std::string expected;
    } const rows[] = {
        {"null write", [] { writes_through_null(); }, true, 0,
         "-5 exception_caught 225 signal: memory access violation;test_unit_aborted;"},
        {"divide by zero", [] { divides_by_zero(); }, true, 0,
         "-3 exception_caught 210 signal: SIGFPE (arithmetic exception);test_unit_aborted;"},
        {"past its time limit", [] { loops_forever(); }, true, 1,
         "-4 exception_caught 215 signal: SIGALRM (timeout while executing function);"
         "test_unit_aborted;"},
        {"past its time limit, system errors not caught", [] { loops_forever(); }, false, 1,
         "-4 exception_caught 215 signal: SIGALRM (timeout while executing function);"
         "test_unit_aborted;"},
        {"abort, system errors not caught", [] { aborts(); }, false, 0,
         "killed by signal " + std::to_string(SIGABRT)},
    };
    for (row const& r : rows)
        EXPECT_EQ(run_in_child([&r] {
                      // Both steps run inside the child, so the changed parameter does not leak
                      // into later rows or tests. The parameter has to be set first, as the body
                      // runs within run_case.
                      set_catch_system_errors(r.catch_system_errors);
                      return run_case(r.body, r.timeout);
                  }),
                  r.expected)
            << r.name;
}
