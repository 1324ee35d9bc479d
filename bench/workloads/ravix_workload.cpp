// The run-time workloads of scripts/bench.sh as a Ravix.Test module: its own
// arguments name the workload and its size, e.g. "trivial 20000".
#include <ravix/test/unit_test.hpp>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

using namespace ravix::unit_test;

namespace {

// Operands the compiler cannot see through.
int s_left[64];
int s_right[64];
long s_checks = 0;

void trivial_body() {}

void throwing_body() { throw std::runtime_error("boom"); }

void failing_checks_body() {
    for (long i = 0; i < s_checks; ++i)
        RAVIX_CHECK_EQUAL(s_left[i & 63], s_right[i & 63] + 1);
}

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    char const* kind = argc > 1 ? argv[1] : "trivial";
    long const size = argc > 2 ? std::atol(argv[2]) : 0;
    for (int i = 0; i < 64; ++i)
        s_left[i] = s_right[i] = i * 7;

    test_suite* master = RAVIX_TEST_SUITE("bench");
    if (std::strcmp(kind, "fail") == 0) {
        s_checks = size;
        master->add(new test_case("failing_checks", &failing_checks_body));
        return master;
    }
    void (*body)() = std::strcmp(kind, "throw") == 0 ? &throwing_body : &trivial_body;
    for (long i = 0; i < size; ++i)
        master->add(new test_case(("case_" + std::to_string(i)).c_str(), body));
    return master;
}
