// A module whose test cases fault, hang and throw, for the tree named by its
// first argument. Its own observer prints the test cases it sees start and
// every failure the execution monitor caught, flushing each line so that it
// survives a fault that ends the process; the log and the report go to a
// null stream so that only these events show.
#include <ravix/test/unit_test.hpp>
#include "faults.hpp"
#include "null_stream.hpp"
#include "scenarios.hpp"
#include "silent_observer.hpp"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>

using namespace ravix::unit_test;

namespace {

// Gets the framework's events during the run and turns the overridden ones into lines on standard
// output. The callbacks it leaves alone keep what silent_observer gives them, so a new kind of
// line needs an override here.
struct failure_printer : e2e::silent_observer {
    void test_finish() override { std::cout << "test_finish" << std::endl; }
    void test_aborted() override { std::cout << "test_aborted" << std::endl; }
    // Suites are left out here but not in test_unit_aborted, which has no such filter: an aborted
    // suite can print a line without an earlier start line.
    void test_unit_start(test_unit const& tu) override {
        if (tu.type == unit_type_case)
            std::cout << "test_unit_start " << tu.name << std::endl;
    }
    void test_unit_aborted(test_unit const& tu) override {
        std::cout << "test_unit_aborted " << tu.name << std::endl;
    }
    void exception_caught(ravix::execution_exception const& ex) override {
        std::cout << "exception_caught " << ex.code() << " " << ex.what() << std::endl;
    }
};
// Static storage keeps the observer alive after init_unit_test_suite returns, which is when the
// run's events arrive.
failure_printer s_printer;

using e2e::aborts;
using e2e::divides_by_zero;
using e2e::hangs;
using e2e::raises_sigbus;
using e2e::raises_sigtrap;
using e2e::writes_through_null;

// A plain newline is enough in these bodies: the next observer line goes to the same stream and
// flushes it. In signals, the start line of writes_through_null flushes this text before the
// fault.
void still_runs() { std::cout << "body: still running\n"; }
void never_runs() { std::cout << "body: must not run\n"; }

// The order carries the test. still_runs follows four cases that fail without ending the run, and
// never_runs follows the memory fault that does end it.
test_suite* signals() {
    test_suite* master = RAVIX_TEST_SUITE("signals");
    master->add(RAVIX_TEST_CASE(&divides_by_zero));
    master->add(RAVIX_TEST_CASE(&aborts));
    master->add(RAVIX_TEST_CASE(&raises_sigtrap));
    // The 0 allows no failures and the 1 is the time limit, which is what gets the run past this
    // body.
    master->add(RAVIX_TEST_CASE(&hangs), 0, 1);
    master->add(RAVIX_TEST_CASE(&still_runs));
    master->add(RAVIX_TEST_CASE(&writes_through_null));
    master->add(RAVIX_TEST_CASE(&never_runs));
    return master;
}

// The fault has to stop both the rest of inner and what follows inner in master. The last case
// gets a name of its own, so a stray start line would tell which of the two ran.
test_suite* sigbus() {
    test_suite* master = RAVIX_TEST_SUITE("sigbus");
    test_suite* inner = RAVIX_TEST_SUITE("inner");
    inner->add(RAVIX_TEST_CASE(&raises_sigbus));
    inner->add(RAVIX_TEST_CASE(&never_runs));
    master->add(inner);
    master->add(new test_case("after_inner", &never_runs));
    return master;
}

// The text differs from the standard one, so the output shows whether the dynamic type survived: a
// handler taking std::bad_cast by value would slice it and lose this override.
struct derived_bad_cast : std::bad_cast {
    char const* what() const noexcept override { return "derived from bad_cast"; }
};
// Stands for an exception with no text at all; reading the null result as a string would be
// undefined behaviour.
struct null_what : std::exception {
    char const* what() const noexcept override { return nullptr; }
};

// A plain function pointer suffices because the lambdas in the table capture nothing and so
// convert to it.
struct thrower {
    char const* name;
    void (*body)();
};

// Rows become test cases in this order. The row that throws user_fatal_failure must stay last,
// since it ends the run and a row below it would not be reached. The long string is 300 a's
// followed by 300 b's, 600 characters, so the printed line shows where a cut falls.
thrower const s_throwers[] = {
    {"c_string", [] { throw "a C string"; }},
    {"null_c_string", [] { throw static_cast<char const*>(nullptr); }},
    {"std_string", [] { throw std::string("a std::string"); }},
    {"long_std_string", [] { throw std::string(300, 'a') + std::string(300, 'b'); }},
    {"bad_alloc", [] { throw std::bad_alloc(); }},
    {"bad_cast", [] { throw derived_bad_cast(); }},
    {"bad_typeid", [] { throw std::bad_typeid(); }},
    {"bad_exception", [] { throw std::bad_exception(); }},
    {"domain_error", [] { throw std::domain_error("domain"); }},
    {"invalid_argument", [] { throw std::invalid_argument("argument"); }},
    {"length_error", [] { throw std::length_error("length"); }},
    {"out_of_range", [] { throw std::out_of_range("range"); }},
    {"range_error", [] { throw std::range_error("range"); }},
    {"overflow_error", [] { throw std::overflow_error("overflow"); }},
    {"underflow_error", [] { throw std::underflow_error("underflow"); }},
    {"logic_error", [] { throw std::logic_error("logic"); }},
    {"runtime_error", [] { throw std::runtime_error("runtime"); }},
    {"exception", [] { throw null_what(); }},
    {"unknown_type", [] { throw 42; }},
    {"execution_aborted", [] { throw ravix::execution_aborted(); }},
    {"execution_exception",
     [] {
         throw ravix::execution_exception(ravix::execution_exception::user_failure,
                                          "described by the test");
     }},
    {"user_fatal_failure",
     [] {
         throw ravix::execution_exception(ravix::execution_exception::user_fatal_failure,
                                          "fatal by the test's own account");
     }},
};

test_suite* exceptions() {
    test_suite* master = RAVIX_TEST_SUITE("exceptions");
    for (thrower const& t : s_throwers)
        master->add(new test_case(t.name, t.body));
    // Follows the fatal row, so its body text appears only if that failure did not end the run.
    master->add(RAVIX_TEST_CASE(&never_runs));
    return master;
}

// Checks that a monitor used inside a test case leaves the outer one working. The inner monitor
// turns the first fault into an exception caught here; the division then faults after the inner
// execute has finished.
void nests_a_monitor() {
    ravix::execution_monitor inner;
    try {
        inner.execute([]() -> int {
            writes_through_null();
            return 0;
        });
    } catch (ravix::execution_exception const& ex) {
        std::cout << "body: the inner monitor caught " << ex.code() << " " << ex.what() << "\n";
    }
    // Outside the try block, so this failure belongs to the monitor running the test case.
    divides_by_zero();
}

test_suite* nested() {
    test_suite* master = RAVIX_TEST_SUITE("nested");
    master->add(RAVIX_TEST_CASE(&nests_a_monitor));
    master->add(RAVIX_TEST_CASE(&still_runs));
    return master;
}

// A C++ exception needs no signal handler, so it is reported even when system errors are not
// caught.
void throws_runtime_error() { throw std::runtime_error("still translated"); }

// Run with system errors not caught: only the time limit takes over a
// signal, and the abort ends the process through its default action.
test_suite* unguarded() {
    // The abort comes after the two cases whose events are wanted, because once the process ends
    // nothing more is printed, test_finish included.
    test_suite* master = RAVIX_TEST_SUITE("unguarded");
    master->add(RAVIX_TEST_CASE(&throws_runtime_error));
    master->add(RAVIX_TEST_CASE(&hangs), 0, 1);
    master->add(RAVIX_TEST_CASE(&aborts));
    master->add(RAVIX_TEST_CASE(&never_runs));
    return master;
}

// Nothing in this module turns off the catching of system errors for unguarded; whoever starts it
// has to do that.
e2e::scenario const s_scenarios[] = {
    {"signals", &signals}, {"sigbus", &sigbus},       {"exceptions", &exceptions},
    {"nested", &nested},   {"unguarded", &unguarded},
};

} // namespace

// The printer is registered before the run begins, so it sees the first test case start.
test_suite* init_unit_test_suite(int argc, char* argv[]) {
    unit_test_log.set_stream(e2e::null_stream());
    results_reporter::set_stream(e2e::null_stream());
    framework::register_observer(s_printer);
    return e2e::build_scenario(s_scenarios, argc, argv);
}
