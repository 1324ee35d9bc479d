// Passing checks allocate nothing, on the fast path and on the long way
// through check_impl (taken while an observer of the module's own is
// registered). Every operator new of the process is counted.
#include <ravix/test/unit_test.hpp>
#include "silent_observer.hpp"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
bool s_counting = false;
unsigned long s_allocations = 0;
} // namespace

void* operator new(std::size_t size) {
    if (s_counting)
        ++s_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace ravix::unit_test;

namespace {

struct quiet_observer : e2e::silent_observer {};
quiet_observer s_quiet;

bool is_even(int n) { return n % 2 == 0; }
void does_nothing() {}

std::string const s_long_text = "a text too long to be kept inside the string object";
std::vector<int> const s_numbers = {1, 2, 3, 4};

void passing_checks() {
    RAVIX_CHECK(s_long_text.size() > 10);
    RAVIX_CHECK_MESSAGE(true, "a message of " << s_long_text);
    RAVIX_CHECK_EQUAL(s_long_text, "a text too long to be kept inside the string object");
    RAVIX_CHECK_EQUAL(s_numbers.size(), 4);
    RAVIX_CHECK_CLOSE(1.0, 1.000001, 0.01);
    RAVIX_CHECK_SMALL(1e-9, 1e-6);
    RAVIX_CHECK_PREDICATE(is_even, (s_numbers[1]));
    RAVIX_CHECK_EQUAL_COLLECTIONS(s_numbers.begin(), s_numbers.end(), s_numbers.begin(),
                                  s_numbers.end());
    RAVIX_CHECK_BITWISE_EQUAL(0x0F, 15);
    RAVIX_CHECK_NO_THROW(does_nothing());
    RAVIX_REQUIRE_EQUAL(s_numbers[0], 1);
}

void count(char const* what) {
    passing_checks(); // the first round may size what later rounds reuse
    s_allocations = 0;
    s_counting = true;
    for (int i = 0; i < 100; ++i)
        passing_checks();
    s_counting = false;
    std::printf("allocations in 1100 passing checks %s: %lu\n", what, s_allocations);
}

void on_the_fast_path() { count("on the fast path"); }

void through_check_impl() {
    framework::register_observer(s_quiet);
    count("through check_impl");
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("check_no_allocation");
    master->add(RAVIX_TEST_CASE(&on_the_fast_path));
    master->add(RAVIX_TEST_CASE(&through_check_impl));
    return master;
}
