// Suites whose names hold dots and backslashes: each keeps a classname of its
// own in the JUnit file.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;

namespace {
void passes() { RAVIX_CHECK(true); }
} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("dotted.module");
    test_suite* dotted = RAVIX_TEST_SUITE("a.b");
    dotted->add(new test_case("c", &passes));
    test_suite* outer = RAVIX_TEST_SUITE("a");
    test_suite* inner = RAVIX_TEST_SUITE("b");
    inner->add(new test_case("c", &passes));
    outer->add(inner);
    test_suite* slashed = RAVIX_TEST_SUITE("a\\.b");
    slashed->add(new test_case("c", &passes));
    master->add(dotted);
    master->add(outer);
    master->add(slashed);
    return master;
}
