// A fixture for tests that read the records of a real run: the results
// collector is the only observer, and the reporter's settings are put back
// afterwards.
#ifndef RAVIX_TESTS_UNIT_RESULTS_RUN_FIXTURE_HPP
#define RAVIX_TESTS_UNIT_RESULTS_RUN_FIXTURE_HPP

#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/results_reporter.hpp>

#include <gtest/gtest.h>

#include <iostream>

namespace results_run {

// Supplies test bodies with known outcomes and a fixture that runs them through the framework
// while the results collector observes. Bodies report assertions straight to the framework or
// throw an execution_exception to abort. A derived fixture calls SetUp first, then run, and reads
// the records afterwards.
inline void pass() { ravix::unit_test::framework::assertion_result(true); }
inline void fail() { ravix::unit_test::framework::assertion_result(false); }

inline void passes() { pass(); }
inline void passes_sixteen_times() {
    for (int i = 0; i < 16; ++i)
        pass();
}
inline void fails_twice() {
    fail();
    fail();
}
inline void fails_then_aborts() {
    fail();
    throw ravix::execution_exception(ravix::execution_exception::user_failure, "aborted");
}
inline void aborts() {
    throw ravix::execution_exception(ravix::execution_exception::user_failure, "aborted");
}

class fixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears observers left by earlier tests before the collector is added, so that it is the
        // only one.
        ravix::unit_test::framework::reset_observers();
        ravix::unit_test::framework::register_observer(ravix::unit_test::results_collector);
    }

    void TearDown() override {
        using namespace ravix::unit_test;
        // Has to happen before a derived fixture's streams are destroyed, because changing the
        // stream writes saved formatting back into the previous one.
        results_reporter::set_stream(std::cerr);
        results_reporter::set_level(report_confirm);
        results_reporter::set_format(output_hrf);
        framework::reset_observers();
    }

    static void run(ravix::unit_test::test_unit const* tu) {
        ravix::unit_test::framework::run(tu, false);
    }
};

} // namespace results_run

#endif
