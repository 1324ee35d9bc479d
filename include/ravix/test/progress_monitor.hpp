// progress_monitor_t: a text progress bar over the test cases of a run.
#ifndef RAVIX_TEST_PROGRESS_MONITOR_HPP
#define RAVIX_TEST_PROGRESS_MONITOR_HPP

#include <ravix/test/export.hpp>
#include <ravix/test/singleton.hpp>
#include <ravix/test/test_observer.hpp>

#include <iosfwd>

namespace ravix {
namespace unit_test {

// Draws on standard output unless set_stream says otherwise. Events that
// arrive before the first test_start, while no bar exists, are ignored.
class RAVIX_TEST_API progress_monitor_t : public test_observer,
                                          public singleton<progress_monitor_t> {
public:
    void test_start(unsigned long test_cases_amount) override;
    void test_finish() override;
    // Completes the bar: the rest of the run will not be counted.
    void test_aborted() override;
    void test_unit_start(test_unit const& tu) override;
    void test_unit_finish(test_unit const& tu, unsigned long elapsed) override;
    void test_unit_skipped(test_unit const& tu) override;
    void test_unit_aborted(test_unit const& tu) override;
    void assertion_result(bool passed) override;
    void exception_caught(execution_exception const& ex) override;
    bool needs_passed_assertions() const override { return false; }
    bool needs_elapsed_time() const override { return false; }

    // Takes effect from the next run on.
    void set_stream(std::ostream& s);

private:
    friend class singleton<progress_monitor_t>;
    progress_monitor_t() = default;
};

namespace {
// As unit_test_log: one reference per translation unit.
progress_monitor_t& progress_monitor = progress_monitor_t::instance();
} // namespace

} // namespace unit_test
} // namespace ravix

#endif
