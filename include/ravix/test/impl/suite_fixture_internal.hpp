// Fixtures of whole suites, set up before a suite's first member and torn
// down after its last, as the framework's walk runs them.
#ifndef RAVIX_TEST_IMPL_SUITE_FIXTURE_INTERNAL_HPP
#define RAVIX_TEST_IMPL_SUITE_FIXTURE_INTERNAL_HPP

#include <vector>

namespace ravix {
namespace unit_test {
namespace ut_detail {

struct suite_fixture {
    void (*set_up)();
    void (*tear_down)();
};

// The suite's fixtures in the order given; null when it has none.
void add_suite_fixture(unsigned long suite_id, suite_fixture fixture);
std::vector<suite_fixture> const* suite_fixtures_of(unsigned long suite_id);

// What a test case skipped because its suite's fixture failed is told;
// null while no such skip is being reported.
char const* failed_fixture_reason();
void set_failed_fixture_reason(char const* reason);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
