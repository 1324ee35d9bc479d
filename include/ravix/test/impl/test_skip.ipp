// Run-time skips: the reason logged and kept, the test case's record made
// skipped once its body has ended.
#include <ravix/test/test_skip.hpp>

#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/impl/results_collector_internal.hpp>
#include <ravix/test/impl/test_skip_internal.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/unit_test_log.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <map>
#include <string>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {
std::map<unsigned long, std::string>& s_skip_impl() {
    static std::map<unsigned long, std::string> the_inst;
    return the_inst;
}

// Asked for during the body that is running now; cleared when it settles.
bool& s_skip_pending_impl() {
    static bool the_inst = false;
    return the_inst;
}
} // namespace

void skip_test_case(const_string file, unsigned line, const_string reason) {
    test_case const& tc = framework::current_test_case();
    s_skip_impl()[tc.id] = std::string(reason.begin(), reason.end());
    s_skip_pending_impl() = true;
    unit_test_log << log::begin() << log::file(file) << log::line(line) << log_message
                  << const_string("Test case \"") << const_string(tc.name)
                  << const_string("\" is skipped: ") << reason << log::end();
    throw execution_aborted();
}

bool skip_pending() { return s_skip_pending_impl(); }

void settle_skip(test_case const& tc) {
    if (!s_skip_pending_impl())
        return;
    s_skip_pending_impl() = false;
    test_results& r = results_record(tc.id);
    if (!r.aborted && r.assertions_failed <= r.expected_failures)
        r.skipped = true;
}

void record_skip_reason(unsigned long case_id, char const* reason) {
    s_skip_impl()[case_id] = reason;
}

char const* skip_reason_of(unsigned long case_id) {
    auto const found = s_skip_impl().find(case_id);
    return found == s_skip_impl().end() ? nullptr : found->second.c_str();
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
