// Test cases whose names hold commas, brackets, spaces, semicolons, a line
// break or nothing at all: a hand-built tree, filtered by the same selection
// as auto-registered ones. Each checks that it is the one test case run.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

namespace {
void passes() { RAVIX_CHECK(true); }
} // namespace

// Run by a discovered test, the module runs exactly one test case.
struct runs_alone : test_observer {
    unsigned long cases = 0;
    void test_start(unsigned long) override {}
    void test_finish() override { RAVIX_CHECK_EQUAL(cases, 1u); }
    void test_aborted() override {}
    void test_unit_start(test_unit const& tu) override { cases += tu.type == unit_type_case; }
    void test_unit_finish(test_unit const&, unsigned long) override {}
    void test_unit_skipped(test_unit const&) override {}
    void test_unit_aborted(test_unit const&) override {}
    void assertion_result(bool) override {}
    void exception_caught(ravix::execution_exception const&) override {}
};

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("odd names");
    test_suite* odd = RAVIX_TEST_SUITE("a suite, with [brackets]");
    odd->add(new test_case("comma, space", &passes));
    odd->add(new test_case("semi;colon", &passes));
    odd->add(new test_case("[bracket] ]=] \\ / * !", &passes));
    odd->add(new test_case("", &passes));
    master->add(odd);
    master->add(new test_case("line\nbreak", &passes));
    if (!runtime_config::test_to_run().is_empty() && !runtime_config::list_content()) {
        static runs_alone observer;
        framework::register_observer(observer);
    }
    return select_tests(*master, runtime_config::test_to_run());
}
