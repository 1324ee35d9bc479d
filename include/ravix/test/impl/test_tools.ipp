// Stand-in check_impl: counts the outcome, writes no log entry. Replaced by
// the assertion tools.
#include <ravix/test/test_tools.hpp>

#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/wrap_stringstream.hpp>

namespace ravix {
namespace test_tools {

basic_wrap_stringstream<char>& predicate_result::message() {
    if (!message_stream)
        message_stream = std::make_shared<basic_wrap_stringstream<char> >();
    return *message_stream;
}

namespace tt_detail {

void check_impl(predicate_result const& pr, basic_wrap_stringstream<char>&, unit_test::const_string,
                unsigned, tool_level tl, check_type, unsigned, ...) {
    if (pr.value || tl == tool_passed)
        unit_test::framework::assertion_result(true);
    else if (tl != tool_warning)
        unit_test::framework::assertion_result(false);
    if (!pr.value && tl == tool_fatal) {
        unit_test::framework::test_unit_aborted();
        throw execution_aborted();
    }
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix
