// Per-test-case cost on the shapes of the scale cases: chains of
// dependencies and deeply nested suites. Flat cost per item as the count
// grows shows that checking dependencies and walking deep trees do not grow
// with the tree.
#include <ravix/test/framework.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/results_reporter.hpp>
#include <ravix/test/unit_test_log.hpp>

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

using namespace ravix::unit_test;

namespace {

struct null_buffer : std::streambuf {
    int overflow(int c) override { return c; }
};

void trivial_body() {}

void install_observers_once() {
    static bool done = false;
    if (done)
        return;
    static null_buffer buffer;
    static std::ostream null_stream(&buffer);
    unit_test_log.set_stream(null_stream);
    results_reporter::set_stream(null_stream);
    framework::register_observer(results_collector);
    framework::register_observer(unit_test_log);
    done = true;
}

// Every test case depends on the one before it.
void dependency_chain(benchmark::State& state) {
    install_observers_once();
    long const cases = state.range(0);
    for (auto _ : state) {
        test_suite* suite = new test_suite("chain");
        test_case* previous = nullptr;
        for (long i = 0; i < cases; ++i) {
            test_case* tc = new test_case("link", &trivial_body);
            if (previous)
                tc->depends_on(previous);
            suite->add(tc);
            previous = tc;
        }
        framework::run(suite, false);
    }
    state.SetItemsProcessed(state.iterations() * cases);
}

// Suites nested one in the other, each with one test case: the depth is the
// count. Suite ids are few in a process, so the iterations stay fixed.
void nested_suites(benchmark::State& state) {
    install_observers_once();
    long const depth = state.range(0);
    for (auto _ : state) {
        test_suite* top = new test_suite("level");
        test_suite* current = top;
        for (long i = 1; i < depth; ++i) {
            test_suite* next = new test_suite("level");
            current->add(new test_case("case", &trivial_body));
            current->add(next);
            current = next;
        }
        current->add(new test_case("case", &trivial_body));
        framework::run(top, false);
    }
    state.SetItemsProcessed(state.iterations() * depth);
}

} // namespace

BENCHMARK(dependency_chain)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(nested_suites)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
