// Per-test-case cost of registering and running trivial test cases (and
// throwing ones, and trivial ones whose times are logged), with the
// library's own observers in place and the log and report going to a
// null stream. Flat cost from 1,000 to 100,000 test cases shows that
// registration, lookup, the walks, the summing of suites and the report do
// not grow with the tree.
#include <ravix/test/framework.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/results_reporter.hpp>
#include <ravix/test/unit_test_log.hpp>

#include "bench_support.hpp"

#include <benchmark/benchmark.h>

#include <ostream>
#include <stdexcept>
#include <streambuf>

using namespace ravix::unit_test;

namespace {

void trivial_body() {}

void throwing_body() { throw std::runtime_error("escaped"); }

using bench::install_observers_once;

// Registers state.range(0) test cases of one body in one suite, and runs it.
void run_flat_suite(benchmark::State& state, char const* name, void (*body)()) {
    install_observers_once();
    unsigned long const cases = static_cast<unsigned long>(state.range(0));
    for (auto _ : state) {
        test_suite* suite = new test_suite("bench");
        for (unsigned long i = 0; i < cases; ++i)
            suite->add(new test_case(name, body));
        framework::run(suite, false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void register_and_run(benchmark::State& state) { run_flat_suite(state, "trivial", &trivial_body); }

unsigned long const cases_per_suite = 100;

// A chain of suites, each holding 100 test cases and the next suite: the
// depth grows with the tree, so a suite that summed its whole subtree
// rather than its direct members would make the cost per test case grow
// with the size. Built from the top down, so that adding an empty suite to
// its parent finds no cycle to walk.
test_suite* chained_suites(unsigned long cases) {
    test_suite* top = new test_suite("chained");
    test_suite* current = top;
    for (unsigned long added = 0; added < cases; added += cases_per_suite) {
        if (added != 0) {
            test_suite* next = new test_suite("level");
            current->add(next);
            current = next;
        }
        for (unsigned long i = 0; i < cases_per_suite; ++i)
            current->add(new test_case("trivial", &trivial_body));
    }
    return top;
}

void register_and_run_chained_suites(benchmark::State& state) {
    install_observers_once();
    unsigned long const cases = static_cast<unsigned long>(state.range(0));
    for (auto _ : state)
        framework::run(chained_suites(cases), false);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Test cases whose bodies throw: the escaped exception's one unwind to the
// runner's table of exception kinds, and its logged description.
void run_throwing(benchmark::State& state) { run_flat_suite(state, "throwing", &throwing_body); }

// As register_and_run with the log showing unit events, which gives each
// test case's processor time: the clock is read only then.
void run_with_unit_times(benchmark::State& state) {
    install_observers_once();
    unit_test_log.set_threshold_level(log_test_suite);
    run_flat_suite(state, "trivial", &trivial_body);
    unit_test_log.set_threshold_level(log_error);
}

// A top suite over suites of 100 test cases each. The report's indentation
// grows with depth, so its cost is shown on a tree of fixed depth.
void detailed_report(benchmark::State& state) {
    install_observers_once();
    unsigned long const cases = static_cast<unsigned long>(state.range(0));
    test_suite* top = new test_suite("top");
    for (unsigned long added = 0; added < cases; added += cases_per_suite) {
        test_suite* member = new test_suite("member");
        for (unsigned long i = 0; i < cases_per_suite; ++i)
            member->add(new test_case("trivial", &trivial_body));
        top->add(member);
    }
    framework::run(top, false);
    for (auto _ : state)
        results_reporter::make_report(report_detailed, top->id);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(register_and_run)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Suite ids are few (0xFEFF in a process) and never handed back: the
// iterations stay fixed where every iteration builds suites.
BENCHMARK(register_and_run_chained_suites)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(run_throwing)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(run_with_unit_times)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(detailed_report)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
