// The exit guard: an exit handler that, while a body runs, ends the run as a
// fatal failure of that test case would, then leaves with _exit (calling
// exit again from an exit handler is undefined).
#include <ravix/test/impl/exit_guard.hpp>

#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/impl/check_context_internal.hpp>
#include <ravix/test/impl/fast_pass.hpp>
#include <ravix/test/impl/fork_guard.hpp>
#include <ravix/test/impl/framework_internal.hpp>
#include <ravix/test/impl/results_collector_internal.hpp>
#include <ravix/test/impl/run_control.hpp>
#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/results_reporter.hpp>

#include <cstdlib>
#include <iostream>

#include <unistd.h>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

test_case const* s_body_running = nullptr;
int s_exit_guard_registrations = 0;

void exit_during_body() {
    test_case const* const tc = s_body_running;
    if (!tc || detail::forked_in_monitored_call())
        return;
    s_body_running = nullptr;
    end_run_in_test_case(*tc, execution_exception(execution_exception::user_fatal_failure,
                                                  "test case called exit()"));
    make_final_report();
    std::cout.flush();
    std::cerr.flush();
    _exit(200);
}

} // namespace

void arm_exit_guard() {
    if (s_exit_guard_registrations == 2)
        return;
    if (s_exit_guard_registrations++ == 0) {
        // The services the handler uses, built now if they are not yet.
        results_reporter::set_level(report_invalid);
        (void)run_properties();
        clear_results();
        test_tools::tt_detail::reset_check_context();
        (void)test_tools::tt_detail::fast_pass::take_counted();
        (void)brought_along(invalid_unit_id);
    }
    // Registered again once a test case has ended, when whatever a test
    // case's end builds on first use exists too: the later registration
    // runs first, while all of it is still alive.
    std::atexit(&exit_during_body);
}

test_case const* body_running(test_case const* tc) {
    test_case const* const before = s_body_running;
    s_body_running = tc;
    return before;
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
