// A module whose test cases print their names as they run, so that the order
// of the walk shows: "single" builds one test case, anything else a master
// suite of several test cases and two inner suites. The log keeps writing to
// standard output; the report goes to a null stream.
#include <ravix/test/unit_test.hpp>
#include "null_stream.hpp"

#include <cstring>
#include <iostream>

using namespace ravix::unit_test;

namespace {

void a() { std::cout << "a\n"; }
void b() { std::cout << "b\n"; }
void c() { std::cout << "c\n"; }
void d() { std::cout << "d\n"; }
void e() { std::cout << "e\n"; }
void f() { std::cout << "f\n"; }
void g() { std::cout << "g\n"; }
void h() { std::cout << "h\n"; }
void i() { std::cout << "i\n"; }
void j() { std::cout << "j\n"; }

test_suite* several() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_suite* first = RAVIX_TEST_SUITE("first");
    test_suite* second = RAVIX_TEST_SUITE("second");
    master->add(RAVIX_TEST_CASE(&a));
    master->add(RAVIX_TEST_CASE(&b));
    master->add(first);
    first->add(RAVIX_TEST_CASE(&c));
    first->add(RAVIX_TEST_CASE(&d));
    first->add(RAVIX_TEST_CASE(&e));
    master->add(RAVIX_TEST_CASE(&f));
    master->add(second);
    second->add(RAVIX_TEST_CASE(&g));
    second->add(RAVIX_TEST_CASE(&h));
    second->add(RAVIX_TEST_CASE(&i));
    master->add(RAVIX_TEST_CASE(&j));
    return master;
}

test_suite* single() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    master->add(RAVIX_TEST_CASE(&a));
    return master;
}

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    results_reporter::set_stream(e2e::null_stream());
    std::cout << "random_seed() = " << runtime_config::random_seed() << "\n";
    if (argc > 1 && std::strcmp(argv[1], "single") == 0)
        return single();
    return several();
}
