// Run control: the failure limit, repeated runs whose report covers every
// iteration, and the notes a clock-seeded or repeated run leaves behind.
#include <ravix/test/impl/run_control.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/impl/results_collector_internal.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/results_reporter.hpp>
#include <ravix/test/test_tools.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/unit_test_suite.hpp>
#include <ravix/test/wrap_stringstream.hpp>

#include <iostream>
#include <map>
#include <ostream>
#include <sstream>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

struct run_control_impl {
    unsigned long failed_cases = 0;
    bool limit_message_written = false;
    bool clock_seeded = false;
    unsigned seed = 0;
    unsigned long iterations_run = 0;
    unsigned long iteration_limit = 1;
    std::vector<unsigned long> failed_iterations;
    int worst_code = 0;
    bool result_file_unwritable = false;
    std::map<unsigned long, test_results> worst;
};

run_control_impl& s_run_control_impl() {
    static run_control_impl the_inst;
    return the_inst;
}

// A message of the framework's own in the log, at log_message.
void log_message_text(wrap_stringstream& text) {
    test_tools::tt_detail::check_impl(false, text, __FILE__, __LINE__,
                                      test_tools::tt_detail::tool_warning,
                                      test_tools::tt_detail::plain_message, 0);
}

// Failed beats skipped beats passed.
int badness(test_results const& r) {
    if (r.passed())
        return 0;
    return r.skipped ? 1 : 2;
}

// An aborted run (200) is worse than one with failed checks (201).
int worse_code(int a, int b) {
    if (a == 200 || b == 200)
        return 200;
    return a > b ? a : b;
}

// Every unit below root, suites after their members, without recursion.
std::vector<test_unit const*> members_first(test_unit const& root) {
    std::vector<test_unit const*> order;
    std::vector<test_unit const*> pending(1, &root);
    while (!pending.empty()) {
        test_unit const* tu = pending.back();
        pending.pop_back();
        order.push_back(tu);
        if (tu->type == unit_type_suite)
            for (unsigned long child : static_cast<test_suite const*>(tu)->children)
                pending.push_back(&framework::get(child, unit_type_any));
    }
    return std::vector<test_unit const*>(order.rbegin(), order.rend());
}

} // namespace

unsigned long iteration_limit() {
    unsigned long const repeat = runtime_config::repeat();
    if (repeat != 0)
        return repeat;
    return runtime_config::repeat_until_failure() ? 0 : 1;
}

void log_iteration(unsigned long iteration, unsigned long limit) {
    wrap_stringstream text;
    text << "Iteration " << iteration;
    if (limit != 0)
        text << " of " << limit;
    log_message_text(text);
}

void test_case_finished(test_case const& tc) {
    unsigned const limit = runtime_config::max_failures();
    if (limit == 0)
        return;
    run_control_impl& impl = s_run_control_impl();
    test_results const& r = results_collector.results(tc.id);
    if (!r.passed() && !r.skipped)
        ++impl.failed_cases;
    if (impl.failed_cases >= limit && !impl.limit_message_written) {
        impl.limit_message_written = true;
        wrap_stringstream text;
        text << "Test run stopped after " << impl.failed_cases << " failed test case"
             << (impl.failed_cases == 1 ? "" : "s") << " (--max_failures=" << limit << ")";
        log_message_text(text);
    }
}

bool failure_limit_reached() {
    unsigned const limit = runtime_config::max_failures();
    return limit != 0 && s_run_control_impl().failed_cases >= limit;
}

bool finish_iteration(test_unit const& root, unsigned long iteration, unsigned long limit) {
    run_control_impl& impl = s_run_control_impl();
    impl.iterations_run = iteration;
    impl.iteration_limit = limit;
    test_results const& outcome = results_collector.results(root.id);
    if (!outcome.passed()) {
        impl.failed_iterations.push_back(iteration);
        impl.worst_code = worse_code(impl.worst_code, outcome.result_code());
    }
    for (test_unit const* tu : members_first(root)) {
        test_results const& r = results_collector.results(tu->id);
        auto const kept = impl.worst.find(tu->id);
        // The first of equally bad results stays: it names the first
        // iteration that went wrong.
        if (kept == impl.worst.end())
            impl.worst.insert({tu->id, r});
        else if (badness(r) > badness(kept->second))
            kept->second = r;
    }

    bool const go_on = (limit == 0 || iteration < limit) && !failure_limit_reached() &&
                       !(runtime_config::repeat_until_failure() && !outcome.passed());
    if (go_on)
        clear_results();
    return go_on;
}

void install_worst_results(test_unit const& root) {
    run_control_impl& impl = s_run_control_impl();
    for (test_unit const* tu : members_first(root)) {
        test_results& r = results_record(tu->id);
        r = impl.worst[tu->id];
        if (tu->type != unit_type_suite)
            continue;
        // A suite sums its members' merged results, as the collector sums
        // them at the end of a suite; its own verdict flags stay those of
        // its worst iteration.
        r.assertions_passed = r.assertions_failed = 0;
        r.test_cases_passed = r.test_cases_failed = r.test_cases_skipped = 0;
        for (unsigned long child : static_cast<test_suite const*>(tu)->children) {
            test_results const& c = results_collector.results(child);
            r += c;
            if (is_test_case_id(child)) {
                if (c.passed())
                    ++r.test_cases_passed;
                else if (c.skipped)
                    ++r.test_cases_skipped;
                else
                    ++r.test_cases_failed;
            }
        }
    }
}

void record_fixture_failure() {
    run_control_impl& impl = s_run_control_impl();
    impl.worst_code = worse_code(impl.worst_code, 200);
}

int run_result_code(int merged_code) {
    run_control_impl const& impl = s_run_control_impl();
    int const code = worse_code(merged_code, impl.worst_code);
    return impl.result_file_unwritable ? 200 : code;
}

void result_file_unwritable() { s_run_control_impl().result_file_unwritable = true; }

void make_final_report() {
    results_reporter::make_report(report_invalid, invalid_unit_id);
    write_run_notes(std::cerr);
}

void clock_seed_taken(unsigned seed) {
    run_control_impl& impl = s_run_control_impl();
    impl.clock_seeded = true;
    impl.seed = seed;
}

void write_run_notes(std::ostream& os) {
    run_control_impl const& impl = s_run_control_impl();
    if (impl.clock_seeded)
        os << "Ravix.Test: note: the test cases were shuffled with the seed " << impl.seed
           << " taken from the clock; --random=" << impl.seed << " repeats the order\n";
    if (!impl.failed_iterations.empty()) {
        os << "Ravix.Test: note: iterations run: " << impl.iterations_run << "; failed: ";
        for (std::size_t i = 0; i < impl.failed_iterations.size(); ++i)
            os << (i ? ", " : "") << impl.failed_iterations[i];
        os << '\n';
    }
    os.flush();
}

std::vector<std::pair<std::string, std::string>> run_properties() {
    run_control_impl const& impl = s_run_control_impl();
    std::vector<std::pair<std::string, std::string>> properties;
    if (impl.clock_seeded)
        properties.push_back({"random_seed", std::to_string(impl.seed)});
    if (impl.iterations_run > 1)
        properties.push_back({"iterations", std::to_string(impl.iterations_run)});
    return properties;
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
