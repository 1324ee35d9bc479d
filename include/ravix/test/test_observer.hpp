// test_observer: the interface through which run events leave the framework;
// every event does nothing unless overridden, so an observer overrides only
// what it needs.
#ifndef RAVIX_TEST_TEST_OBSERVER_HPP
#define RAVIX_TEST_TEST_OBSERVER_HPP

#include <ravix/test/export.hpp>

namespace ravix {
class execution_exception;

namespace unit_test {
class test_unit;

class RAVIX_TEST_API test_observer {
public:
    virtual void test_start(unsigned long /*test_cases_amount*/) {}
    virtual void test_finish() {}
    virtual void test_aborted() {}
    virtual void test_unit_start(test_unit const& /*tu*/) {}
    virtual void test_unit_finish(test_unit const& /*tu*/, unsigned long /*elapsed*/) {}
    virtual void test_unit_skipped(test_unit const& /*tu*/) {}
    virtual void test_unit_aborted(test_unit const& /*tu*/) {}
    virtual void assertion_result(bool /*passed*/) {}
    virtual void exception_caught(execution_exception const& /*ex*/) {}
    // Whether the observer must be told of each passed assertion by
    // assertion_result(true). While no observer needs to, passing checks are
    // mostly only counted, and the count of a test case reaches every
    // observer through assertions_passed just before the test case's end:
    // the calls and the counts together give each passed assertion once. The
    // framework asks again whenever the observers change, and when an
    // observer tells it its answer changed (framework::observer_needs_changed).
    virtual bool needs_passed_assertions() const { return true; }
    virtual void assertions_passed(unsigned long count) { static_cast<void>(count); }
    // Whether the observer uses the elapsed time test_unit_finish gives a
    // test case. While none does, the processor clock is not read and the
    // time is 0; the framework asks again as for needs_passed_assertions.
    virtual bool needs_elapsed_time() const { return true; }
    virtual ~test_observer() {}
};

} // namespace unit_test
} // namespace ravix

#endif
