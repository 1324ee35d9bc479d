// unit_test_monitor_t: runs one test case body under the execution monitor
// and tells the framework how it ended.
#ifndef RAVIX_TEST_UNIT_TEST_MONITOR_HPP
#define RAVIX_TEST_UNIT_TEST_MONITOR_HPP

#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/export.hpp>
#include <ravix/test/singleton.hpp>

namespace ravix {
namespace unit_test {

class test_case;

class RAVIX_TEST_API unit_test_monitor_t : public ravix::execution_monitor,
                                           public singleton<unit_test_monitor_t> {
public:
    // A value of result_fatal_error or below abandons the run.
    enum monitor_result {
        result_ok = 0,
        result_exception = -2,
        result_system_error = -3,
        result_timeout = -4,
        result_fatal_error = -5
    };

    int execute_and_translate(test_case const& tc);

private:
    friend class singleton<unit_test_monitor_t>;
    unit_test_monitor_t() = default;
};

namespace {
// As unit_test_log: one reference per translation unit.
unit_test_monitor_t& unit_test_monitor = unit_test_monitor_t::instance();
} // namespace

} // namespace unit_test
} // namespace ravix

#endif
