// Test cases whose names hold commas, brackets, spaces and semicolons: a
// hand-built tree, filtered by the same selection as auto-registered ones.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

namespace {
void passes() { RAVIX_CHECK(true); }
} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("odd names");
    test_suite* odd = RAVIX_TEST_SUITE("a suite, with [brackets]");
    odd->add(new test_case("comma, space", &passes));
    odd->add(new test_case("semi;colon", &passes));
    odd->add(new test_case("[bracket] ]=] \\ / * !", &passes));
    master->add(odd);
    return select_tests(*master, runtime_config::test_to_run());
}
