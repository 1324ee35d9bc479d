// test_observer: the interface through which run events leave the framework.
#ifndef RAVIX_TEST_TEST_OBSERVER_HPP
#define RAVIX_TEST_TEST_OBSERVER_HPP

#include <ravix/test/export.hpp>

namespace ravix {
class execution_exception;

namespace unit_test {
class test_unit;

class RAVIX_TEST_API test_observer {
public:
    virtual void test_start(unsigned long test_cases_amount) = 0;
    virtual void test_finish() = 0;
    virtual void test_aborted() = 0;
    virtual void test_unit_start(test_unit const& tu) = 0;
    virtual void test_unit_finish(test_unit const& tu, unsigned long elapsed) = 0;
    virtual void test_unit_skipped(test_unit const& tu) = 0;
    virtual void test_unit_aborted(test_unit const& tu) = 0;
    virtual void assertion_result(bool passed) = 0;
    virtual void exception_caught(execution_exception const& ex) = 0;
    virtual ~test_observer() {}
};

} // namespace unit_test
} // namespace ravix

#endif
