// The fast path of passing checks, as the rest of the library sees it: each
// owner of a condition the path depends on reports its changes here.
#ifndef RAVIX_TEST_IMPL_FAST_PASS_HPP
#define RAVIX_TEST_IMPL_FAST_PASS_HPP

#include <ravix/test/levels.hpp>

#include <vector>

namespace ravix {
namespace unit_test {
class test_observer;

namespace ut_detail {
// Implemented by the results collector: the counter a passed assertion of
// this unit adds to. Valid until the collector tells fast_pass::disarm().
unsigned long* passed_assertions_counter(unsigned long unit_id);
} // namespace ut_detail
} // namespace unit_test

namespace test_tools {
namespace tt_detail {
namespace fast_pass {

// The framework, whenever its observer list changes.
void observers_changed(std::vector<unit_test::test_observer*> const& observers);
// The log, whenever its threshold changes.
void log_threshold_changed(unit_test::log_level threshold);
// The threshold as last reported: what the log would show.
unit_test::log_level log_threshold();
// Whenever the running test case changes, its record may move, or the log
// opens an entry (the next passing check must close it, as check_impl does).
void disarm();
// check_impl, after a passing check has been counted and its entry closed:
// the next one may take the fast path if nothing else stands in the way.
void passing_check_done();

} // namespace fast_pass
} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
