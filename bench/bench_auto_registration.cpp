// Per-test-case cost of auto registration, as static initialisation does
// it: flat from 1,000 to 100,000 test cases shows that registering does not
// grow with the number already registered; a data-driven declaration of as
// many elements costs no more per test case than plain test cases.
#include <ravix/test/auto_unit_test.hpp>
#include <ravix/test/data_test_case.hpp>

#include <benchmark/benchmark.h>

#include <vector>

using namespace ravix::unit_test;

namespace {

void trivial_body() {}

void decorating() { ut_detail::decorate_last({timeout(1), ut_detail::end_of_decorators()}); }
void no_decorators() {}

// As RAVIX_AUTO_TEST_CASE registers.
void auto_registration(benchmark::State& state) {
    long const cases = state.range(0);
    for (auto _ : state) {
        ut_detail::auto_test_suite_registrar const open("bench", &no_decorators);
        for (long i = 0; i < cases; ++i)
            ut_detail::auto_test_case_registrar const reg("trivial", &trivial_body, __FILE__,
                                                          __LINE__, &decorating);
        ut_detail::auto_test_suite_end const close;
    }
    state.SetItemsProcessed(state.iterations() * cases);
}

struct bench_declaration {
    template <typename Sample> static void test_method(Sample const&) {}
};

// As RAVIX_DATA_TEST_CASE registers: one declaration of as many elements,
// its dataset copied included.
void data_registration(benchmark::State& state) {
    long const cases = state.range(0);
    std::vector<int> const dataset(static_cast<std::size_t>(cases), 7);
    for (auto _ : state) {
        ut_detail::auto_test_suite_registrar const open("bench", &no_decorators);
        ut_detail::register_data_case<bench_declaration>("data", __FILE__, __LINE__, dataset,
                                                         &decorating);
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
BENCHMARK(data_registration)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
