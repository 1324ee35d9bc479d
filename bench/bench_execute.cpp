// Cost of one monitored call: with nothing installed, with the fault-signal
// actions, with a time limit as well, and with an escaped exception to
// translate. Shows what the monitor adds to every test case.
#include <ravix/test/execution_monitor.hpp>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

int returns_one() { return 1; }
int throws_runtime_error() { throw std::runtime_error("escaped"); }

void monitored_call(benchmark::State& state) {
    bool const catch_system_errors = state.range(0) != 0;
    int const timeout = static_cast<int>(state.range(1));
    ravix::execution_monitor monitor;
    ravix::unit_test::callback0<int> const F(&returns_one);
    for (auto _ : state)
        benchmark::DoNotOptimize(monitor.execute(F, catch_system_errors, timeout));
}

void translated_exception(benchmark::State& state) {
    ravix::execution_monitor monitor;
    ravix::unit_test::callback0<int> const F(&throws_runtime_error);
    for (auto _ : state) {
        try {
            monitor.execute(F, true, 0);
        } catch (ravix::execution_exception const& ex) {
            benchmark::DoNotOptimize(ex.what().begin());
        }
    }
}

} // namespace

BENCHMARK(monitored_call)
    ->ArgNames({"signals", "timeout"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 60});
BENCHMARK(translated_exception);
