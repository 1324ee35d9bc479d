// Names that a line-based listing would break or drop (a line break, an
// empty name, a tab) or that CMake lists would split (";", "[", "]"), and a
// banner printed before the listing: the CTest listing keeps each apart.
#include <ravix/test/unit_test.hpp>

#include <iostream>

using namespace ravix::unit_test;

namespace {
void passes() { RAVIX_CHECK(true); }
} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    std::cout << "a banner the module prints\n";
    test_suite* master = RAVIX_TEST_SUITE("odd");
    master->add(new test_case("line\nbreak", &passes));
    master->add(new test_case("", &passes));
    master->add(new test_case("tab\there", &passes));
    test_suite* suite = RAVIX_TEST_SUITE("s;[x]");
    suite->add(new test_case("", &passes));
    suite->add(new test_case("100%, *!/\\", &passes));
    master->add(suite);
    return select_tests(*master, runtime_config::test_to_run());
}
