// Faults of another thread than the monitored one, each run many times in
// child processes: the monitored call ends with the fault described, whether
// its thread is busy or waits in join() at the time, and never dies of it.
#include <ravix/test/execution_monitor.hpp>

#include "child_process.hpp"
#include "monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

using ravix::unit_test::callback0;
using namespace ravix_tests;

namespace {

// Set in the child before the worker starts, so the worker sees it. The parent's copy is
// unaffected, as the child is another process.
int (*s_fault)() = nullptr;

void run_fault() { s_fault(); }

int fault_while_joining() {
    std::thread worker(&run_fault);
    worker.join();
    // Reached only if the fault did not end the call, in which case the outcome "returned 1" fails
    // the comparison.
    return 1;
}

// The worker is detached because destroying a std::thread that is still joinable calls
// std::terminate, which would hide the fault under test. The loop does not end by itself, so the
// worker's fault has to end the call.
int fault_while_busy() {
    std::thread worker(&run_fault);
    worker.detach();
    return loops_forever();
}

// An exception that leaves a thread's function calls std::terminate, so no handler in the
// monitored thread can catch it.
int throws_out_of_the_thread() { throw std::runtime_error("escaped"); }

std::string in_another_thread(int (*fault)(), int (*monitored)()) {
    return run_in_child([=] {
        s_fault = fault;
        return outcome_of(callback0<int>(monitored), true, 0);
    });
}

} // namespace

TEST(execution_monitor_threads, a_fault_of_another_thread_ends_the_monitored_call_described) {
    std::string const elsewhere = " in a thread other than the test case's";
    struct row {
        char const* name;
        int (*fault)();
        std::string expected;
    } const rows[] = {
        {"abort", &aborts, "225 signal: SIGABRT (application abort requested)" + elsewhere},
        {"null write", &writes_through_null, "225 signal: memory access violation" + elsewhere},
        {"SIGBUS", &raises<SIGBUS>, "225 signal: memory access violation" + elsewhere},
        {"divide by zero", &divides_by_zero,
         "225 signal: SIGFPE (arithmetic exception)" + elsewhere},
        {"SIGTRAP", &raises<SIGTRAP>,
         "225 signal: SIGTRAP (perhaps integer divide by zero)" + elsewhere},
        {"escaped exception", &throws_out_of_the_thread,
         "225 std::terminate called in a thread other than the test case's, on "
         "std::runtime_error: escaped"},
    };
    // When the fault arrives relative to join() or the loop varies from run to run, hence ten runs
    // of each pairing: 6 faults in 2 settings make 120 children.
    for (row const& r : rows)
        for (int run = 0; run < 10; ++run) {
            EXPECT_EQ(in_another_thread(r.fault, &fault_while_joining), r.expected)
                << r.name << ", joining, run " << run;
            EXPECT_EQ(in_another_thread(r.fault, &fault_while_busy), r.expected)
                << r.name << ", busy, run " << run;
        }
}
