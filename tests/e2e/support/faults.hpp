// Test case bodies that commit a fault on purpose, for the modules that show
// how the monitor describes each.
#ifndef RAVIX_TEST_E2E_FAULTS_HPP
#define RAVIX_TEST_E2E_FAULTS_HPP

#include <csignal>
#include <cstdlib>

namespace e2e {

// The sanitizer for undefined behaviour would report these faults itself and
// end the process. Volatile values and accesses keep the optimiser from
// seeing the faults, or from dropping a store it proves goes nowhere.
// Never inlined, so that memcheck.supp finds the deliberate fault by name.
__attribute__((no_sanitize("undefined"), noinline)) inline void writes_through_null() {
    int volatile* volatile target = nullptr;
    *target = 1;
}

__attribute__((no_sanitize("undefined"))) inline void divides_by_zero() {
    int volatile dividend = 1;
    int volatile divisor = 0;
    int volatile quotient = dividend / divisor;
    (void)quotient;
}

// Runs until the time limit of its test case ends it.
inline void hangs() {
    for (unsigned long volatile spins = 0;; spins = spins + 1) {
    }
}

inline void aborts() { std::abort(); }
inline void raises_sigtrap() { std::raise(SIGTRAP); }
inline void raises_sigbus() { std::raise(SIGBUS); }

} // namespace e2e

#endif
