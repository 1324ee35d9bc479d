// Cost of one check: a passing RAVIX_CHECK_EQUAL (and RAVIX_CHECK_LE) on
// integers beside GoogleTest's EXPECT_EQ on the same operands, and a failing
// RAVIX_CHECK_EQUAL logged to a stream on /dev/null. Every check runs inside
// a test case body with the library's own observers in place, as in a test
// module. scripts/bench_checks.sh counts the instructions per check.
#include <ravix/test/unit_test.hpp>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace ravix::unit_test;

namespace {

long const k_batch = 1000;

// Equal operands the compiler cannot see through.
int s_left[64];
int s_right[64];

// The measured loops, out of line so that callgrind can single them out.
__attribute__((noinline)) void ravix_passing_checks(long n) {
    for (long i = 0; i < n; ++i)
        RAVIX_CHECK_EQUAL(s_left[i & 63], s_right[i & 63]);
}

__attribute__((noinline)) void ravix_passing_ordering_checks(long n) {
    for (long i = 0; i < n; ++i)
        RAVIX_CHECK_LE(s_left[i & 63], s_right[i & 63]);
}

__attribute__((noinline)) void gtest_passing_checks(long n) {
    for (long i = 0; i < n; ++i)
        EXPECT_EQ(s_left[i & 63], s_right[i & 63]);
}

__attribute__((noinline)) void ravix_failing_checks(long n) {
    for (long i = 0; i < n; ++i)
        RAVIX_CHECK_EQUAL(s_left[i & 63], s_right[i & 63] + 1);
}

benchmark::State* s_state = nullptr;
void (*s_checks)(long) = nullptr;

void body() {
    for (auto _ : *s_state)
        s_checks(k_batch);
}

void setup_once() {
    static bool done = false;
    if (done)
        return;
    for (int i = 0; i < 64; ++i)
        s_left[i] = s_right[i] = i * 7;
    static std::ofstream null_stream("/dev/null");
    unit_test_log.set_stream(null_stream);
    results_reporter::set_stream(null_stream);
    framework::register_observer(results_collector);
    framework::register_observer(unit_test_log);
    done = true;
}

// Runs the loop as the body of a test case of its own.
void run_in_test_case(benchmark::State& state, void (*checks)(long)) {
    setup_once();
    s_state = &state;
    s_checks = checks;
    test_suite* suite = new test_suite("bench");
    suite->add(new test_case("checks", &body));
    framework::run(suite, false);
    state.SetItemsProcessed(state.iterations() * k_batch);
    state.counters["checks"] = static_cast<double>(state.iterations() * k_batch);
}

void ravix_check_equal_pass(benchmark::State& state) {
    run_in_test_case(state, &ravix_passing_checks);
}
void ravix_check_le_pass(benchmark::State& state) {
    run_in_test_case(state, &ravix_passing_ordering_checks);
}
void gtest_expect_eq_pass(benchmark::State& state) {
    run_in_test_case(state, &gtest_passing_checks);
}
void ravix_check_equal_fail(benchmark::State& state) {
    run_in_test_case(state, &ravix_failing_checks);
}

} // namespace

BENCHMARK(ravix_check_equal_pass)->Iterations(20000);
BENCHMARK(ravix_check_le_pass)->Iterations(20000);
BENCHMARK(gtest_expect_eq_pass)->Iterations(20000);
BENCHMARK(ravix_check_equal_fail)->Iterations(100);
