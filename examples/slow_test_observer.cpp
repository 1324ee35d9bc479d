// An observer: told of every event of the run, it overrides only those it
// needs. This one prints the test cases that took longer than a limit.
#define RAVIX_TEST_MODULE slow_test_observer
#include <ravix/test/unit_test.hpp>

#include <iostream>

using namespace ravix::unit_test;

namespace {
class slow_test_printer : public test_observer {
public:
    explicit slow_test_printer(unsigned long limit_mks) : m_limit(limit_mks) {}

    void test_unit_finish(test_unit const& tu, unsigned long elapsed) override {
        if (tu.type == unit_type_case && elapsed > m_limit)
            std::cout << "slow: " << tu.name << " took " << elapsed << "mks\n";
    }

private:
    unsigned long m_limit;
};

// Registered by a global fixture; it lives on after the fixture, since the
// framework tells its observers until the run is over.
slow_test_printer printer(10000);

struct slow_tests_shown {
    slow_tests_shown() { framework::register_observer(printer); }
};
} // namespace

RAVIX_GLOBAL_FIXTURE(slow_tests_shown);

RAVIX_AUTO_TEST_CASE(quick) { RAVIX_CHECK(true); }

RAVIX_AUTO_TEST_CASE(busy) {
    volatile unsigned long sum = 0;
    for (unsigned long i = 0; i < 50000000; ++i)
        sum = sum + i;
    RAVIX_CHECK(sum > 0);
}
