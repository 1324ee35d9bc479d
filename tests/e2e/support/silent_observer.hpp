// An observer that ignores every event, for modules that print or count
// only the few events their case is about.
#ifndef RAVIX_TEST_E2E_SILENT_OBSERVER_HPP
#define RAVIX_TEST_E2E_SILENT_OBSERVER_HPP

#include <ravix/test/test_observer.hpp>

namespace e2e {

struct silent_observer : ravix::unit_test::test_observer {
    void test_start(unsigned long) override {}
    void test_finish() override {}
    void test_aborted() override {}
    void test_unit_start(ravix::unit_test::test_unit const&) override {}
    void test_unit_finish(ravix::unit_test::test_unit const&, unsigned long) override {}
    void test_unit_skipped(ravix::unit_test::test_unit const&) override {}
    void test_unit_aborted(ravix::unit_test::test_unit const&) override {}
    void assertion_result(bool) override {}
    void exception_caught(ravix::execution_exception const&) override {}
};

} // namespace e2e

#endif
