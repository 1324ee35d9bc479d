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
    test_suite* s = RAVIX_TEST_SUITE("checks");
    // The same work several times, each a test case of its own.
    for (char const* name : {"round_1", "round_2", "round_3", "round_4", "round_5"})
        s->add(new test_case(name, &checks_from_four_threads), k_threads * k_failing);
    return s;
}

e2e::scenario const s_scenarios[] = {
    {"checks", &checks},
};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    unit_test_log.set_stream(s_log);
    framework::register_observer(s_printer);
    return e2e::build_scenario(s_scenarios, argc, argv);
}
