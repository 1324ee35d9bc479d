// Cost of writing log entries: below the threshold an entry is a few
// comparisons, with no formatting and no heap allocation (the benchmark
// fails if one happens); above it, the cost of formatting into a null
// stream, for comparison. Allocations are counted by replacing the global
// operator new of this program.
#include <ravix/test/unit_test_log.hpp>

#include "bench_support.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <ostream>
#include <streambuf>

namespace {
unsigned long s_allocations = 0;
} // namespace

// GCC takes free() on memory from operator new for a mismatch, even here,
// where operator new is malloc() itself.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++s_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace ravix::unit_test;

namespace {

using bench::null_stream;

// Runs one kind of entry; `expect_no_allocation` makes any allocation in
// the timed loop an error.
template <typename Write>
void measure(benchmark::State& state, Write write, bool expect_no_allocation) {
    unit_test_log.set_stream(null_stream());
    unit_test_log.set_threshold_level(log_error);
    write(); // let reused buffers reach their size first
    unsigned long const before = s_allocations;
    for (auto _ : state)
        write();
    double const allocations = static_cast<double>(s_allocations - before);
    state.counters["allocs/entry"] =
        benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    if (expect_no_allocation && allocations != 0)
        state.SkipWithError("an entry below the threshold allocated memory");
}

void dropped_piece(benchmark::State& state) {
    unit_test_log << log::begin() << log_success;
    measure(
        state, [] { unit_test_log << "a passing check that nobody will read"; }, true);
}

void dropped_entry_with_manipulators(benchmark::State& state) {
    measure(
        state,
        [] {
            unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__)
                          << log_success << "check "
                          << "v.empty()"
                          << " passed" << log::end();
        },
        true);
}

void dropped_entry_with_level_call(benchmark::State& state) {
    measure(
        state,
        [] {
            unit_test_log(log_warning) << "a warning "
                                       << "nobody will read";
        },
        true);
}

void written_entry(benchmark::State& state) {
    measure(
        state,
        [] {
            unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_error
                          << "check "
                          << "v.empty()"
                          << " failed" << log::end();
        },
        false);
}

} // namespace

BENCHMARK(dropped_piece);
BENCHMARK(dropped_entry_with_manipulators);
BENCHMARK(dropped_entry_with_level_call);
BENCHMARK(written_entry);
