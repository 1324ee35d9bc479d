// The fast path of passing checks: when a passing check may bypass
// check_impl, and the counter it then adds to.
//
// A passing check does three things through check_impl: every observer
// receives assertion_result(true), the log opens an entry at log_success
// (closing any open one), and that entry is written if the threshold lets it
// through. With the library's own observers only the results collector acts
// on the first (the log and the progress monitor ignore it), and with a
// threshold above log_success and no entry open the rest writes nothing. So
// the whole check then comes down to one more passed assertion in the
// running test case's record, which is what the check macros do directly
// while s_fast_pass_counter is set.
#include <ravix/test/impl/fast_pass.hpp>
#include <ravix/test/output/junit_writer.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/progress_monitor.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/test_tools.hpp>
#include <ravix/test/unit_test_log.hpp>

namespace ravix {
namespace test_tools {
namespace tt_detail {

unsigned long* s_fast_pass_counter = nullptr;

namespace {

struct fast_pass_impl {
    bool library_observers_only = false;
    // Must start where the log's threshold starts.
    unit_test::log_level log_threshold = unit_test::log_error;

    bool allowed() const {
        return library_observers_only && log_threshold > unit_test::log_success;
    }
};

fast_pass_impl& s_fp_impl() {
    static fast_pass_impl the_inst;
    return the_inst;
}

} // namespace

namespace fast_pass {

void observers_changed(std::vector<unit_test::test_observer*> const& observers) {
    using namespace unit_test;
    // Twice the collector would count every pass twice; no collector, none.
    std::size_t collectors = 0;
    bool others_ignore_passes = true;
    for (test_observer* to : observers) {
        if (to == &results_collector)
            ++collectors;
        else if (to != &unit_test_log && to != &progress_monitor &&
                 to != &ut_detail::junit_writer())
            others_ignore_passes = false;
    }
    s_fp_impl().library_observers_only = collectors == 1 && others_ignore_passes;
    disarm();
}

void log_threshold_changed(unit_test::log_level threshold) {
    s_fp_impl().log_threshold = threshold;
    disarm();
}

unit_test::log_level log_threshold() { return s_fp_impl().log_threshold; }

void disarm() { s_fast_pass_counter = nullptr; }

void passing_check_done() {
    if (!s_fp_impl().allowed())
        return;
    // The record check_impl's assertion_result(true) just counted in.
    s_fast_pass_counter = unit_test::ut_detail::passed_assertions_counter(
        unit_test::framework::current_test_case().id);
}

} // namespace fast_pass
} // namespace tt_detail
} // namespace test_tools
} // namespace ravix
