// A test module built outside the repository against the installed library.
#include <ravix/test/unit_test.hpp>

#include <iostream>

namespace {
void greets() { std::cout << "consumer test case ran\n"; }
} // namespace

ravix::unit_test::test_suite* init_unit_test_suite(int, char*[]) {
    ravix::unit_test::test_suite* master = RAVIX_TEST_SUITE("consumer");
    master->add(RAVIX_TEST_CASE(&greets));
    return master;
}
