// test_results and results_collector_t: the pass and fail record of every
// test unit of the latest run.
#ifndef RAVIX_TEST_RESULTS_COLLECTOR_HPP
#define RAVIX_TEST_RESULTS_COLLECTOR_HPP

#include <ravix/test/export.hpp>
#include <ravix/test/singleton.hpp>
#include <ravix/test/test_observer.hpp>

namespace ravix {
namespace unit_test {

class RAVIX_TEST_API test_results {
public:
    test_results();

    unsigned long assertions_passed;
    unsigned long assertions_failed;
    unsigned long expected_failures;
    unsigned long test_cases_passed;
    unsigned long test_cases_failed;
    unsigned long test_cases_skipped;
    bool aborted;
    bool skipped;

    bool passed() const;
    int result_code() const;
    void operator+=(test_results const& other);
    // A cleared record reads as skipped until its unit starts.
    void clear();
};

class RAVIX_TEST_API results_collector_t : public test_observer,
                                           public singleton<results_collector_t> {
public:
    void test_start(unsigned long test_cases_amount) override;
    void test_finish() override;
    void test_aborted() override;
    void test_unit_start(test_unit const& tu) override;
    void test_unit_finish(test_unit const& tu, unsigned long elapsed) override;
    void test_unit_skipped(test_unit const& tu) override;
    void test_unit_aborted(test_unit const& tu) override;
    void assertion_result(bool passed) override;
    void exception_caught(execution_exception const& ex) override;
    // Counted passes are all it needs.
    bool needs_passed_assertions() const override { return false; }
    bool needs_elapsed_time() const override { return false; }
    void assertions_passed(unsigned long count) override;

    // Always a record: an id never seen gets a new, skipped one.
    test_results const& results(unsigned long test_unit_id) const;

private:
    friend class singleton<results_collector_t>;
    results_collector_t() = default;
};

namespace {
// As unit_test_log: one reference per translation unit.
results_collector_t& results_collector = results_collector_t::instance();
} // namespace

} // namespace unit_test
} // namespace ravix

#endif
