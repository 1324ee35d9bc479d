// The JUnit XML writer: an observer that gathers each test case's outcome,
// failed checks and caught errors from the run's events, keeps the file a
// whole document as test cases end, and writes the final document at the
// end of the run, or when the module calls exit during it.
#include <ravix/test/output/junit_writer.hpp>

#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/impl/failure_listener.hpp>
#include <ravix/test/impl/fork_guard.hpp>
#include <ravix/test/impl/junit_document.hpp>
#include <ravix/test/impl/junit_file.hpp>
#include <ravix/test/impl/run_control.hpp>
#include <ravix/test/impl/suite_fixture_internal.hpp>
#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/impl/test_skip_internal.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/test_observer.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <chrono>
#include <cstdlib>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace ravix {
namespace unit_test {

namespace {

char const s_dependency_reason[] = "a dependency did not pass";
char const s_not_run_reason[] = "the run ended before this test case ran";
char const s_failure_limit_reason[] = "the run stopped at its limit of failed test cases";

class junit_writer_t : public test_observer, public test_tools::tt_detail::failure_listener {
public:
    junit_writer_t() { m_piece.imbue(std::locale::classic()); }

    void open(const_string file_name) {
        m_file.open(std::string(file_name.begin(), file_name.end()));
        // Statics the writing uses (the escaping table) must be built before
        // the handler is registered, so that exit destroys them after it.
        ut_detail::junit_document_head(std::string("&"));
        std::atexit(&junit_writer_t::write_at_exit);
    }

    void test_start(unsigned long) override {
        m_suites.clear();
        m_suite_index.clear();
        m_seen.clear();
        m_path.clear();
        m_current = no_record;
        m_in_run = true;
        m_head = ut_detail::junit_document_head(framework::master_test_suite().name);
        m_tail = ut_detail::junit_document_tail();
    }
    void test_finish() override { write_final(); }
    void test_aborted() override {}

    void test_unit_start(test_unit const& tu) override {
        if (tu.type == unit_type_suite) {
            m_path.push_back(tu.name);
            return;
        }
        if (left_out(tu))
            return;
        new_case(tu);
        m_current = m_last;
        m_current_id = tu.id;
        m_started = std::chrono::steady_clock::now();
    }

    void test_unit_finish(test_unit const& tu, unsigned long) override {
        if (tu.type == unit_type_suite) {
            if (!m_path.empty())
                m_path.pop_back();
            return;
        }
        ut_detail::junit_case_record* const current = running_case();
        record_place const place = m_current;
        m_current = no_record;
        if (!current)
            return;
        current->elapsed =
            static_cast<unsigned long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                           std::chrono::steady_clock::now() - m_started)
                                           .count());
        // The collector, told first, has the verdict: failures it expected
        // leave a passing test case, and a failure no check described (a
        // failure limit, say) still shows.
        test_results const& r = results_collector.results(m_current_id);
        if (r.skipped) {
            current->failures.clear();
            current->errors.clear();
            char const* const reason = ut_detail::skip_reason_of(m_current_id);
            current->skip_reason = reason ? reason : "skipped";
        } else if (r.passed()) {
            current->failures.clear();
            current->errors.clear();
        } else if (current->failures.empty() && current->errors.empty()) {
            current->first_failure_message = "test case failed";
            current->failures.push_back("test case failed");
        }
        append_to_file(place);
    }

    void test_unit_skipped(test_unit const& tu) override {
        if (tu.type == unit_type_case) {
            if (left_out(tu))
                return;
            new_case(tu).skip_reason = skip_reason();
            append_to_file(m_last);
            return;
        }
        m_path.push_back(tu.name);
        skip_below(static_cast<test_suite const&>(tu), skip_reason());
        m_path.pop_back();
    }

    void test_unit_aborted(test_unit const&) override {}
    void assertion_result(bool) override {}
    bool needs_passed_assertions() const override { return false; }
    bool needs_elapsed_time() const override { return false; }

    void exception_caught(execution_exception const& ex) override {
        if (ut_detail::junit_case_record* const current = running_case())
            current->errors.push_back(std::string(ex.what().begin(), ex.what().end()));
    }

    void check_failed(const_string file_name, unsigned line_num, bool,
                      std::string const& message) override {
        ut_detail::junit_case_record* const current = running_case();
        if (!current)
            return;
        if (current->failures.empty())
            current->first_failure_message = message;
        current->failures.push_back(std::string(file_name.begin(), file_name.end()) + ":" +
                                    std::to_string(line_num) + ": " + message);
    }

private:
    typedef std::pair<std::size_t, std::size_t> record_place; // suite, case
    static record_place const no_record;

    static void write_at_exit();

    // Once the run stopped at its failure limit, the rest is skipped for it.
    static char const* skip_reason() {
        if (char const* fixture = ut_detail::failed_fixture_reason())
            return fixture;
        return ut_detail::failure_limit_reached() ? s_failure_limit_reason : s_dependency_reason;
    }

    // A dependency brought along for a discovered test is that test's
    // business only when it was chosen itself: its own entry reports it.
    static bool left_out(test_unit const& tu) {
        return runtime_config::dependency_skip_code() != 0 && ut_detail::brought_along(tu.id);
    }

    // By place, not by pointer: the records move as the vectors grow.
    ut_detail::junit_case_record* running_case() { return record_at(m_current); }
    ut_detail::junit_case_record* record_at(record_place place) {
        if (place == no_record)
            return nullptr;
        return &m_suites[place.first].cases[place.second];
    }

    ut_detail::junit_case_record& new_case(test_unit const& tu) {
        m_seen.insert(tu.id);
        std::string const path = ut_detail::junit_classname(m_path);
        auto const found = m_suite_index.find(path);
        std::size_t index = 0;
        if (found == m_suite_index.end()) {
            index = m_suites.size();
            m_suite_index[path] = index;
            m_suites.push_back(ut_detail::junit_suite_record());
            m_suites.back().path = path;
        } else {
            index = found->second;
        }
        m_suites[index].cases.push_back(ut_detail::junit_case_record());
        m_suites[index].cases.back().name = tu.name;
        m_last = record_place(index, m_suites[index].cases.size() - 1);
        return m_suites[index].cases.back();
    }

    void skip_below(test_suite const& suite, char const* reason) {
        for (unsigned long child : suite.children) {
            test_unit const& tu = framework::get(child, unit_type_any);
            if (tu.type == unit_type_case) {
                if (m_seen.count(tu.id) == 0 && !left_out(tu)) {
                    new_case(tu).skip_reason = reason;
                    append_to_file(m_last);
                }
            } else {
                m_path.push_back(tu.name);
                skip_below(static_cast<test_suite const&>(tu), reason);
                m_path.pop_back();
            }
        }
    }

    // One testsuite element per test case as it ends: a constant cost per
    // test case, and the file on disk holds everything that ran.
    void append_to_file(record_place place) {
        m_piece.str(std::string());
        ut_detail::write_junit_single_case_suite(m_piece, m_suites[place.first].path,
                                                 *record_at(place), ut_detail::run_properties());
        m_file.append(m_head, m_piece.str(), m_tail);
    }

    // A fatal failure or an exit ends the walk early: the test cases it never
    // reached are listed as skipped, as the report counts them.
    void write_final() {
        if (!m_in_run)
            return;
        m_in_run = false;
        m_current = no_record;
        m_path.clear();
        test_suite const& master = framework::master_test_suite();
        m_path.push_back(master.name);
        skip_below(master, s_not_run_reason);
        m_path.clear();
        m_file.replace(
            ut_detail::junit_document(master.name, m_suites, ut_detail::run_properties()));
    }

    void write_on_exit() {
        if (!m_in_run)
            return;
        if (ut_detail::junit_case_record* const current = running_case()) {
            current->elapsed =
                static_cast<unsigned long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                               std::chrono::steady_clock::now() - m_started)
                                               .count());
            current->errors.push_back("the test module exited during this test case");
        }
        write_final();
    }

    ut_detail::junit_file m_file;
    std::string m_head;
    std::string m_tail;
    std::ostringstream m_piece; // reused: one test case's element at a time
    std::vector<ut_detail::junit_suite_record> m_suites;
    std::map<std::string, std::size_t> m_suite_index;
    std::unordered_set<unsigned long> m_seen;
    std::vector<std::string> m_path;
    record_place m_current = no_record;
    record_place m_last = no_record;
    unsigned long m_current_id = 0;
    std::chrono::steady_clock::time_point m_started;
    bool m_in_run = false;
};

junit_writer_t::record_place const junit_writer_t::no_record(static_cast<std::size_t>(-1),
                                                             static_cast<std::size_t>(-1));

junit_writer_t& s_junit_writer_impl() {
    static junit_writer_t the_inst;
    return the_inst;
}

// A child forked in a body that calls exit leaves the parent's file alone.
void junit_writer_t::write_at_exit() {
    if (!detail::forked_in_monitored_call())
        s_junit_writer_impl().write_on_exit();
}

} // namespace

namespace ut_detail {

void start_junit_writer(const_string file_name) {
    junit_writer_t& writer = s_junit_writer_impl();
    writer.open(file_name);
    framework::register_observer(writer);
    test_tools::tt_detail::install_failure_listener(&writer);
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
