// test_observer: the interface through which run events leave the framework;
// every event does nothing unless overridden, so an observer overrides only
// what it needs.
#ifndef RAVIX_TEST_TEST_OBSERVER_HPP
#define RAVIX_TEST_TEST_OBSERVER_HPP

namespace ravix {
class execution_exception;

namespace unit_test {
class test_unit;

class test_observer {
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
    virtual ~test_observer() {}
};

} // namespace unit_test
} // namespace ravix

#endif
