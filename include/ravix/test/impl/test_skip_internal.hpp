// The skips test cases asked for at run time, as the framework, the report
// and the JUnit file read them.
#ifndef RAVIX_TEST_IMPL_TEST_SKIP_INTERNAL_HPP
#define RAVIX_TEST_IMPL_TEST_SKIP_INTERNAL_HPP

namespace ravix {
namespace unit_test {
class test_case;

namespace ut_detail {

// After the test case's body: a skip it asked for, unless it failed first,
// makes its record skipped.
void settle_skip(test_case const& tc);

// Whether the running test case has asked to be skipped.
bool skip_pending();

// The reason given by the test case's latest skip; null when it asked for
// none.
char const* skip_reason_of(unsigned long case_id);
// Gives a test case skipped without running the reason the report shows.
void record_skip_reason(unsigned long case_id, char const* reason);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
