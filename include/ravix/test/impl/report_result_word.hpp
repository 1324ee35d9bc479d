// The one-word result of a test unit, shared by both report formats.
#ifndef RAVIX_TEST_IMPL_REPORT_RESULT_WORD_HPP
#define RAVIX_TEST_IMPL_REPORT_RESULT_WORD_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/results_collector.hpp>

namespace ravix {
namespace unit_test {
namespace ut_detail {

inline const_string report_result_word(test_results const& r) {
    if (r.passed())
        return "passed";
    if (r.skipped)
        return "skipped";
    if (r.aborted)
        return "aborted";
    return "failed";
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
