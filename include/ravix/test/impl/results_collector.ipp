// The results collector: one test_results record per test unit of the
// latest run, settled as the run's events arrive.
#include <ravix/test/results_collector.hpp>

#include <ravix/test/check_call.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/impl/fast_pass.hpp>
#include <ravix/test/impl/framework_internal.hpp>
#include <ravix/test/impl/results_collector_internal.hpp>
#include <ravix/test/test_tools.hpp>
#include <ravix/test/unit_test_suite.hpp>
#include <ravix/test/wrap_stringstream.hpp>

#include <deque>
#include <map>
#include <sstream>

namespace ravix {
namespace unit_test {

test_results::test_results()
    : assertions_passed(0), assertions_failed(0), expected_failures(0), test_cases_passed(0),
      test_cases_failed(0), test_cases_skipped(0), aborted(false), skipped(false) {
    clear();
}

bool test_results::passed() const {
    return !skipped && test_cases_failed == 0 && assertions_failed <= expected_failures && !aborted;
}

int test_results::result_code() const {
    if (passed())
        return 0;
    if (assertions_failed > expected_failures || skipped)
        return 201;
    return 200;
}

void test_results::operator+=(test_results const& other) {
    assertions_passed += other.assertions_passed;
    assertions_failed += other.assertions_failed;
    test_cases_passed += other.test_cases_passed;
    test_cases_failed += other.test_cases_failed;
    test_cases_skipped += other.test_cases_skipped;
}

void test_results::clear() {
    assertions_passed = 0;
    assertions_failed = 0;
    expected_failures = 0;
    test_cases_passed = 0;
    test_cases_failed = 0;
    test_cases_skipped = 0;
    aborted = false;
    skipped = true;
}

namespace {

// Records of registered ids live in tables indexed like the registry; any
// other id falls back to a map. Deques, because growing one keeps
// references to its records valid while a suite is summed.
struct results_collector_impl {
    std::deque<test_results> cases;
    std::deque<test_results> suites;
    std::map<unsigned long, test_results> others;

    // The table an id of either registered range belongs in, with the
    // id's index there; null for any other id.
    std::deque<test_results>* table_of(unsigned long id, unsigned long& index) {
        if (is_test_case_id(id) && id >= 0x10000ul && id < 0xFFFFFFFEul) {
            index = id - 0x10000ul;
            return &cases;
        }
        if (id >= 1 && id < 0xFF00ul) {
            index = id - 1;
            return &suites;
        }
        return nullptr;
    }

    // The record of a unit the run reports on. Registered ids are handed
    // out densely, so a table grows at most to the registry's size.
    test_results& record(unsigned long id) {
        unsigned long index = 0;
        std::deque<test_results>* table = table_of(id, index);
        if (!table)
            return others[id];
        if (index >= table->size())
            table->resize(index + 1);
        return (*table)[index];
    }

    // The record of any id a caller asks about. It never grows a table: an
    // id far beyond every registered one must cost one record, not a
    // table of billions.
    test_results const& lookup(unsigned long id) {
        unsigned long index = 0;
        std::deque<test_results>* table = table_of(id, index);
        if (table && index < table->size())
            return (*table)[index];
        return others[id];
    }

    void clear() {
        cases.clear();
        suites.clear();
        others.clear();
    }
};

results_collector_impl& s_rc_impl() {
    static results_collector_impl the_inst;
    return the_inst;
}

// Sums the records of a finishing suite's direct members into its own; the
// counts of passing checks are handed over once before, not per member.
class results_collect_helper : public test_tree_visitor {
public:
    results_collect_helper(test_results& summary_, test_unit const& owner_)
        : summary(summary_), owner(owner_) {}

    void visit(test_case const& tc) override {
        test_results const& r = s_rc_impl().lookup(tc.id);
        summary += r;
        if (r.passed())
            ++summary.test_cases_passed;
        else if (r.skipped)
            ++summary.test_cases_skipped;
        else
            ++summary.test_cases_failed;
    }

    bool test_suite_start(test_suite const& ts) override {
        if (ts.id == owner.id)
            return true;
        // A member suite finished before its parent: its record already
        // covers its whole subtree. One aborted by its fixture fails its
        // parents too.
        test_results const& r = s_rc_impl().lookup(ts.id);
        summary += r;
        summary.aborted = summary.aborted || r.aborted;
        return false;
    }

private:
    test_results& summary;
    test_unit const& owner;
};

// Made as an ordinary check, so a test case that reached its allowance (or
// was aborted) counts one passed assertion more than its body made.
// Built as the library loads, not on first use: an exit handler that ends
// a test case registers after the run starts and must find it alive.
wrap_stringstream s_allowance_description;

// It passes in almost every test case: while passing checks are only
// counted, it counts itself in the record, and its text is written once.
void check_failure_allowance(test_results& r) {
    bool const passed = r.aborted || r.assertions_failed >= r.expected_failures;
    if (passed && test_tools::tt_detail::fast_pass::is_open()) {
        ++r.assertions_passed;
        return;
    }
    wrap_stringstream& description = s_allowance_description;
    if (description.stream().tellp() == 0)
        description << "Test case has less failures then expected";
    test_tools::tt_detail::call_check_impl<test_tools::tt_detail::check_with_message>(
        passed, description, __FILE__, __LINE__, test_tools::tt_detail::tool_warning);
}

} // namespace

namespace ut_detail {
void clear_results() { s_rc_impl().clear(); }

test_results& results_record(unsigned long unit_id) { return s_rc_impl().record(unit_id); }
} // namespace ut_detail

void results_collector_t::test_start(unsigned long) { s_rc_impl().clear(); }

void results_collector_t::test_finish() {}

void results_collector_t::test_aborted() {}

void results_collector_t::test_unit_start(test_unit const& tu) {
    test_results& r = s_rc_impl().record(tu.id);
    r.clear();
    r.expected_failures = tu.expected_failures;
    r.skipped = false;
}

void results_collector_t::test_unit_finish(test_unit const& tu, unsigned long) {
    if (tu.type == unit_type_suite) {
        ut_detail::hand_over_fast_passes();
        results_collect_helper helper(s_rc_impl().record(tu.id), tu);
        traverse_test_tree(tu.id, helper);
    } else {
        check_failure_allowance(s_rc_impl().record(tu.id));
    }
}

void results_collector_t::test_unit_skipped(test_unit const& tu) {
    if (tu.type != unit_type_suite)
        return;
    test_case_counter counter;
    traverse_test_tree(tu.id, counter);
    test_results& r = s_rc_impl().record(tu.id);
    r.clear();
    r.test_cases_skipped = counter.case_count;
    r.skipped = true;
}

void results_collector_t::test_unit_aborted(test_unit const& tu) {
    s_rc_impl().record(tu.id).aborted = true;
}

void results_collector_t::assertion_result(bool passed) {
    test_results& r = s_rc_impl().record(framework::current_test_case().id);
    if (passed)
        ++r.assertions_passed;
    else
        ++r.assertions_failed;
}

void results_collector_t::exception_caught(execution_exception const&) {}

void results_collector_t::assertions_passed(unsigned long count) {
    s_rc_impl().record(framework::current_test_case().id).assertions_passed += count;
}

test_results const& results_collector_t::results(unsigned long id) const {
    // The running test case's record holds what was counted so far.
    ut_detail::hand_over_fast_passes();
    return s_rc_impl().lookup(id);
}

} // namespace unit_test
} // namespace ravix
