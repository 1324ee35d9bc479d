// Per-test-case cost of registering and running a suite of trivial test
// cases, with the library's own observers in place and the log and report
// going to a null stream. Flat cost from 1,000 to 100,000 test cases shows
// that registration, lookup and the walks do not grow with the tree.
#include <ravix/test/framework.hpp>
#include <ravix/test/results_collector.hpp>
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
    framework::register_observer(results_collector);
    framework::register_observer(unit_test_log);
    done = true;
}

void register_and_run(benchmark::State& state) {
    install_observers_once();
    unsigned long const cases = static_cast<unsigned long>(state.range(0));
    for (auto _ : state) {
        test_suite* suite = new test_suite("bench");
        for (unsigned long i = 0; i < cases; ++i)
            suite->add(new test_case("trivial", &trivial_body));
        framework::run(suite, false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(register_and_run)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->Iterations(3);
