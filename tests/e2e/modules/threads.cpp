// Checks, messages, context and faults from threads a test case starts. The
// scenario is named by the first argument.
//
// Lines of different threads come in any order, so the log goes to a string
// and, once the run has finished, each distinct line is printed once, sorted,
// after the number of times it was written: a line cut or mixed with another
// thread's shows as a line of its own.
#include <ravix/test/unit_test.hpp>
#include "faults.hpp"
#include "scenarios.hpp"
#include "silent_observer.hpp"

#include <atomic>
#include <iostream>
#include <map>
#include <stdexcept>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace ravix::unit_test;

namespace {

std::ostringstream s_log;

struct sorted_log_printer : e2e::silent_observer {
    bool needs_passed_assertions() const override { return false; }
    void test_finish() override {
        std::map<std::string, unsigned> counts;
        std::istringstream lines(s_log.str());
        for (std::string line; std::getline(lines, line);)
            ++counts[line];
        for (auto const& c : counts)
            std::cout << c.second << " x " << c.first << "\n";
        std::cout.flush();
    }
};
sorted_log_printer s_printer;

unsigned const k_threads = 4;
int const k_passing = 10000;
int const k_failing = 100;

// Each worker's failures read the same, whichever worker writes them.
void worker_checks(int const* values) {
    RAVIX_MESSAGE("worker starts");
    for (int i = 0; i < k_passing; ++i)
        RAVIX_CHECK_EQUAL(values[i % 16], i % 16);
    RAVIX_INFO("in a worker");
    for (int i = 0; i < k_failing / 2; ++i) {
        RAVIX_CHECKPOINT("failing checks");
        RAVIX_CHECK_EQUAL(values[1], 2);
        RAVIX_CHECK_MESSAGE(values[0] == 1, "value " << values[0]);
    }
}

void checks_from_four_threads() {
    int values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = i;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < k_threads; ++t)
        workers.emplace_back(&worker_checks, values);
    // The test case's own thread checks at the same time.
    for (int i = 0; i < k_passing; ++i)
        RAVIX_CHECK(values[i % 16] == i % 16);
    for (std::thread& w : workers)
        w.join();
}

test_suite* checks() {
    unit_test_log.set_stream(s_log);
    framework::register_observer(s_printer);
    test_suite* s = RAVIX_TEST_SUITE("checks");
    // The same work several times, each a test case of its own.
    for (char const* name : {"round_1", "round_2", "round_3", "round_4", "round_5"})
        s->add(new test_case(name, &checks_from_four_threads), k_threads * k_failing);
    return s;
}

// Every entry the same, so that the log and the JUnit file, written as they
// come, read the same in every run.
void same_failures_from_four_threads() {
    int values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = i;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < k_threads; ++t)
        workers.emplace_back([&values] {
            for (int i = 0; i < k_passing; ++i)
                RAVIX_CHECK_EQUAL(values[i % 16], i % 16);
            RAVIX_CAPTURE(values[3]);
            for (int i = 0; i < 5; ++i)
                RAVIX_CHECK_EQUAL(values[1], 2);
        });
    for (std::thread& w : workers)
        w.join();
}

test_suite* same_failures() {
    test_suite* s = RAVIX_TEST_SUITE("same_failures");
    s->add(new test_case("round_1", &same_failures_from_four_threads));
    s->add(new test_case("round_2", &same_failures_from_four_threads));
    return s;
}

// ---- requirements ---------------------------------------------------------

void requirement_caught_in_worker() {
    std::thread([] {
        try {
            RAVIX_REQUIRE_EQUAL(1, 2);
            RAVIX_ERROR("not reached");
        } catch (ravix::execution_aborted const&) {
            // The worker's own way out: the failure is recorded already.
        }
    }).join();
    RAVIX_CHECK_MESSAGE(true, "the test case's thread goes on");
}

void requirement_escapes_worker() {
    std::thread([] { RAVIX_REQUIRE_EQUAL(1, 2); }).join();
    RAVIX_ERROR("not reached");
}

void exception_escapes_worker() {
    std::thread([] { throw std::runtime_error("out of a worker"); }).join();
    RAVIX_ERROR("not reached");
}

void passes() { RAVIX_CHECK(true); }

test_suite* requirements() {
    test_suite* s = RAVIX_TEST_SUITE("requirements");
    s->add(RAVIX_TEST_CASE(&requirement_caught_in_worker));
    s->add(RAVIX_TEST_CASE(&passes));
    return s;
}

// Each ends the run: the cases after it do not run.
test_suite* with(test_case* faulting) {
    test_suite* s = RAVIX_TEST_SUITE("faults");
    s->add(RAVIX_TEST_CASE(&passes));
    // A time limit, so that a fault the monitor missed ends the case too.
    s->add(faulting, 0, 30);
    s->add(new test_case("not_run", &passes));
    return s;
}

test_suite* requirement_escapes() { return with(RAVIX_TEST_CASE(&requirement_escapes_worker)); }
test_suite* exception_escapes() { return with(RAVIX_TEST_CASE(&exception_escapes_worker)); }

// ---- signals ----------------------------------------------------------------

// The test case's thread computes until the fault ends it.
template <void (*Fault)()> void fault_while_busy() {
    std::thread worker(Fault);
    e2e::hangs();
}

template <void (*Fault)()> void fault_while_joining() {
    std::thread worker(Fault);
    worker.join();
    RAVIX_ERROR("not reached");
}

test_suite* abort_while_busy() {
    return with(new test_case("abort_while_busy", &fault_while_busy<&e2e::aborts>));
}
test_suite* abort_while_joining() {
    return with(new test_case("abort_while_joining", &fault_while_joining<&e2e::aborts>));
}
test_suite* null_write_while_busy() {
    return with(
        new test_case("null_write_while_busy", &fault_while_busy<&e2e::writes_through_null>));
}
test_suite* null_write_while_joining() {
    return with(
        new test_case("null_write_while_joining", &fault_while_joining<&e2e::writes_through_null>));
}

e2e::scenario const s_scenarios[] = {
    {"checks", &checks},
    {"same_failures", &same_failures},
    {"requirements", &requirements},
    {"requirement_escapes", &requirement_escapes},
    {"exception_escapes", &exception_escapes},
    {"abort_while_busy", &abort_while_busy},
    {"abort_while_joining", &abort_while_joining},
    {"null_write_while_busy", &null_write_while_busy},
    {"null_write_while_joining", &null_write_while_joining},
};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    return e2e::build_scenario(s_scenarios, argc, argv);
}
