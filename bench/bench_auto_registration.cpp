// Per-test-case cost of auto registration, as static initialisation does
// it: flat from 1,000 to 100,000 test cases shows that registering does not
// grow with the number already registered.
#include <ravix/test/auto_unit_test.hpp>

#include <benchmark/benchmark.h>

using namespace ravix::unit_test;

namespace {

void trivial_body() {}

void auto_registration(benchmark::State& state) {
    long const cases = state.range(0);
    for (auto _ : state) {
        ut_detail::auto_test_suite_registrar const open("bench", {ut_detail::end_of_decorators()});
        for (long i = 0; i < cases; ++i)
            ut_detail::auto_test_case_registrar const reg(
                "trivial", &trivial_body, {timeout(1), ut_detail::end_of_decorators()});
        ut_detail::auto_test_suite_end const close;
    }
    state.SetItemsProcessed(state.iterations() * cases);
}

} // namespace

BENCHMARK(auto_registration)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
