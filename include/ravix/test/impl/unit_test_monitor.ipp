// The test case runner: one test case body under the execution monitor, its
// failure reported to the observers and classified for the framework.
#include <ravix/test/unit_test_monitor.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/impl/check_context_internal.hpp>
#include <ravix/test/impl/execution_monitor_internal.hpp>
#include <ravix/test/impl/framework_internal.hpp>
#include <ravix/test/impl/test_skip_internal.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <string>

namespace ravix {
namespace unit_test {

namespace {

int translate(execution_exception::error_code code) {
    switch (code) {
    case execution_exception::no_failure:
        return unit_test_monitor_t::result_ok;
    case execution_exception::system_failure:
        return unit_test_monitor_t::result_system_error;
    case execution_exception::timeout_failure:
        return unit_test_monitor_t::result_timeout;
    case execution_exception::user_fatal_failure:
    case execution_exception::system_fatal_failure:
        return unit_test_monitor_t::result_fatal_error;
    default:
        return unit_test_monitor_t::result_exception;
    }
}

} // namespace

int unit_test_monitor_t::execute_and_translate(test_case const& tc) {
    int result = 0;
    execution_exception failure(execution_exception::no_failure, const_string());
    test_tools::tt_detail::reset_check_context();
    try {
        // The runner is built without a call wrapper, so the body needs no
        // callback of its own around it.
        if (detail::execute_monitored(tc.body, runtime_config::catch_sys_errors(),
                                      static_cast<int>(tc.timeout), result, failure)) {
            ut_detail::settle_skip(tc);
            return result_ok;
        }
    } catch (execution_exception const& ex) {
        failure = ex;
    }
    // A signal may have jumped out of a check while it held the lock.
    ut_detail::release_events_lock_after_jump();
    // The context of RAVIX_INFO scopes still open, or unwound by this very
    // exception, goes with its description; a signal skipped their ends.
    std::string described = test_tools::tt_detail::check_context_suffix_of_exception();
    test_tools::tt_detail::reset_check_context();
    if (!described.empty()) {
        described.insert(0, failure.what().begin(), failure.what().size());
        failure = execution_exception(failure.code(), described);
    }
    framework::exception_caught(failure);
    framework::test_unit_aborted();
    ut_detail::settle_skip(tc);
    return translate(failure.code());
}

} // namespace unit_test
} // namespace ravix
