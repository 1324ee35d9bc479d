// The execution monitor's signal paths, each in a child process of its own:
// faults, aborts and time-outs come back as described failures, and the
// previous signal actions, the alarm and the handler stack are back after
// every outcome.
#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/impl/execution_monitor_internal.hpp>

#include "child_process.hpp"
#include "monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using ravix::execution_exception;
using ravix::execution_monitor;
using ravix::unit_test::callback0;
using namespace ravix_tests;

namespace {

// In the child: the outcome, then whether everything the monitor touched is
// as it was before the call.
std::string monitored_in_child(callback0<int> const& F, bool catch_system_errors, int timeout) {
    install_marker_actions();
    std::string const before = signal_state();
    std::string report = outcome_of(F, catch_system_errors, timeout);
    std::string const after = signal_state();
    if (after != before)
        report += "\nactions not restored:\n" + after;
    if (ravix::detail::active_signal_handler() != nullptr)
        report += "\nhandler stack not empty";
    return report;
}

} // namespace

TEST(execution_monitor_signals, every_outcome_is_described_and_leaves_the_process_as_it_was) {
    struct row {
        char const* name;
        callback0<int> body;
        bool catch_system_errors;
        int timeout;
        char const* expected;
    } const rows[] = {
        {"null write", &writes_through_null, true, 0, "225 signal: memory access violation"},
        {"null write with a time limit", &writes_through_null, true, 5,
         "225 signal: memory access violation"},
        {"stack overflow", &overflows_stack, true, 0, "225 signal: memory access violation"},
        {"SIGBUS", &raises<SIGBUS>, true, 0, "225 signal: memory access violation"},
        {"divide by zero", &divides_by_zero, true, 0, "210 signal: SIGFPE (arithmetic exception)"},
        {"SIGFPE raised", &raises<SIGFPE>, true, 5, "210 signal: SIGFPE (arithmetic exception)"},
        {"SIGTRAP", &raises<SIGTRAP>, true, 0,
         "210 signal: SIGTRAP (perhaps integer divide by zero)"},
        {"abort", &aborts, true, 0, "210 signal: SIGABRT (application abort requested)"},
        {"time limit", &loops_forever, true, 1,
         "215 signal: SIGALRM (timeout while executing function)"},
        {"time limit alone", &loops_forever, false, 1,
         "215 signal: SIGALRM (timeout while executing function)"},
        {"normal return", [] { return 7; }, true, 5, "returned 7"},
        {"execution_aborted", []() -> int { throw ravix::execution_aborted(); }, true, 5,
         "returned 0"},
        {"escaped exception", []() -> int { throw std::overflow_error("big"); }, true, 5,
         "205 std::overflow_error: big"},
        {"execution_exception",
         []() -> int { throw execution_exception(execution_exception::user_failure, "mine"); },
         true, 5, "200 mine"},
    };
    for (row const& r : rows)
        EXPECT_EQ(run_in_child([&r] {
                      return monitored_in_child(r.body, r.catch_system_errors, r.timeout);
                  }),
                  r.expected)
            << r.name;
}

TEST(execution_monitor_signals,
     a_monitor_that_catches_nothing_leaves_a_fault_to_the_previous_action) {
    // Without its own actions the monitor lets the default action end the
    // process; exceptions are still translated.
    EXPECT_EQ(run_in_child([] {
                  struct sigaction deflt = {};
                  deflt.sa_handler = SIG_DFL;
                  sigaction(SIGFPE, &deflt, nullptr);
                  return outcome_of(&raises<SIGFPE>, false, 0);
              }),
              "killed by signal " + std::to_string(SIGFPE));
    EXPECT_EQ(run_in_child([] { return outcome_of(&raises<SIGABRT>, false, 3); }),
              "killed by signal " + std::to_string(SIGABRT));
}

TEST(execution_monitor_signals, a_signal_goes_to_the_innermost_live_monitor) {
    // The inner monitor installed nothing, yet the fault resumes in it.
    EXPECT_EQ(run_in_child([] {
                  std::string inner;
                  std::string const outer = monitored_in_child(
                      [&inner] {
                          inner = outcome_of(&writes_through_null, false, 0);
                          return 1;
                      },
                      true, 0);
                  return inner + " / " + outer;
              }),
              "225 signal: memory access violation / returned 1");
    // An alarm armed by the outer monitor surfaces in the inner call.
    EXPECT_EQ(run_in_child([] {
                  std::string inner;
                  std::string const outer = monitored_in_child(
                      [&inner] {
                          inner = outcome_of(&loops_forever, true, 0);
                          return 2;
                      },
                      false, 1);
                  return inner + " / " + outer;
              }),
              "215 signal: SIGALRM (timeout while executing function) / returned 2");
}

TEST(execution_monitor_signals, after_an_inner_monitor_ends_the_outer_one_takes_signals_again) {
    EXPECT_EQ(run_in_child([] {
                  std::string inner;
                  std::string const outer = monitored_in_child(
                      [&inner]() -> int {
                          inner = outcome_of(&aborts, true, 0);
                          return divides_by_zero();
                      },
                      true, 0);
                  return inner + " / " + outer;
              }),
              "210 signal: SIGABRT (application abort requested) / "
              "210 signal: SIGFPE (arithmetic exception)");
}

TEST(execution_monitor_signals, a_monitor_serves_again_after_a_caught_signal) {
    // The jump back unblocks the caught signal, so the same fault is caught
    // on the next call too.
    EXPECT_EQ(run_in_child([] {
                  execution_monitor monitor;
                  std::string report;
                  for (int i = 0; i < 3; ++i)
                      report += outcome_of(monitor, &writes_through_null, true, 0) + "\n";
                  return report + outcome_of(
                                      monitor, [] { return 5; }, true, 0);
              }),
              "225 signal: memory access violation\n225 signal: memory access violation\n"
              "225 signal: memory access violation\nreturned 5");
}

// The monitor knows its thread by id, remembered from the first call: a
// child forked after calls of the parent's is another thread, whose faults
// must still come back to its own call. The alarm only ends a child that
// took its fault for another thread's and waits for ever.
TEST(execution_monitor_signals, a_child_forked_after_monitored_calls_catches_its_own_faults) {
    execution_monitor monitor;
    EXPECT_EQ(outcome_of(
                  monitor, [] { return 4; }, true, 0),
              "returned 4");
    EXPECT_EQ(run_in_child([] {
                  alarm(20);
                  std::string const report = outcome_of(&writes_through_null, true, 0);
                  alarm(0);
                  return report;
              }),
              "225 signal: memory access violation");
}

// The alternate stack that lets an overflowing body be described is set up
// once and kept; one the program set up itself is left in place.
TEST(execution_monitor_signals, memory_faults_run_on_an_alternate_stack_kept_for_the_process) {
    EXPECT_EQ(run_in_child([] {
                  std::string report;
                  execution_monitor monitor;
                  for (int round = 0; round < 2; ++round) {
                      report += outcome_of(monitor, &overflows_stack, true, 0) + "\n";
                      stack_t current = {};
                      sigaltstack(nullptr, &current);
                      report += (current.ss_flags & SS_DISABLE) ? "no stack\n" : "stack\n";
                  }
                  return report;
              }),
              "225 signal: memory access violation\nstack\n"
              "225 signal: memory access violation\nstack\n");

    EXPECT_EQ(run_in_child([] {
                  static char own[128 * 1024];
                  stack_t const mine = {own, 0, sizeof own};
                  sigaltstack(&mine, nullptr);
                  std::string report = outcome_of(&overflows_stack, true, 0);
                  stack_t current = {};
                  sigaltstack(nullptr, &current);
                  return report + (current.ss_sp == own ? " own stack kept" : " stack replaced");
              }),
              "225 signal: memory access violation own stack kept");
}
