// The fast path of passing checks, as the rest of the library sees it: the
// framework opens and closes it, the log mirrors its threshold here, and the
// counts of every thread are taken here when a test case starts and ends.
#ifndef RAVIX_TEST_IMPL_FAST_PASS_HPP
#define RAVIX_TEST_IMPL_FAST_PASS_HPP

#include <ravix/test/levels.hpp>

namespace ravix {
namespace test_tools {
namespace tt_detail {
namespace fast_pass {

// The framework, after asking its observers whether any needs each passed
// assertion: open only while none does.
void set_open(bool open);
bool is_open();
// The log, whenever its threshold changes; read by checks of any thread.
void log_threshold_changed(unit_test::log_level threshold);
// The threshold as last reported: what the log would show.
unit_test::log_level log_threshold();
// check_impl after a passing check: this thread counts its next passing
// checks on the fast path while it is open.
void enroll_thread();
// The passing checks every thread counted on the fast path since the last
// call, including those of threads that have ended since.
unsigned long take_counted();

} // namespace fast_pass
} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
