// Passing checks made by 1, 2 and 4 threads at once inside one test case, in
// checks per second: the fast path counts per thread, so the rate should
// grow with the threads (up to the cores free to run them).
#include <ravix/test/unit_test.hpp>

#include "bench_support.hpp"

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

using namespace ravix::unit_test;

namespace {

long const k_checks_per_thread = 2000000;

// Equal operands the compiler cannot see through.
int s_left[64];
int s_right[64];

__attribute__((noinline)) void passing_checks(long n) {
    for (long i = 0; i < n; ++i)
        RAVIX_CHECK_EQUAL(s_left[i & 63], s_right[i & 63]);
}

benchmark::State* s_state = nullptr;

void body() {
    benchmark::State& state = *s_state;
    unsigned const threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back(&passing_checks, k_checks_per_thread);
        for (std::thread& w : workers)
            w.join();
    }
}

void setup_once() {
    for (int i = 0; i < 64; ++i)
        s_left[i] = s_right[i] = i * 3;
    bench::install_observers_once();
}

void passing_checks_in_threads(benchmark::State& state) {
    setup_once();
    s_state = &state;
    test_suite* suite = new test_suite("bench");
    suite->add(new test_case("checks", &body));
    framework::run(suite, false);
    double const checks = static_cast<double>(state.iterations()) *
                          static_cast<double>(state.range(0)) *
                          static_cast<double>(k_checks_per_thread);
    state.counters["checks_per_second"] = benchmark::Counter(checks, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(passing_checks_in_threads)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
