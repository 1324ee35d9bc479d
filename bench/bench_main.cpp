// Benchmarks run on Google Benchmark's own main; the library's main, and the
// init_unit_test_suite it would call, stay unused.
#include <ravix/test/framework.hpp>

#include <benchmark/benchmark.h>

ravix::unit_test::test_suite* init_unit_test_suite(int, char*[]) { return nullptr; }

BENCHMARK_MAIN();
