// light_messages's module on the umbrella header, where std::ostream is
// complete: its messages must read the same.
#define RAVIX_TEST_MODULE light_messages
#include <ravix/test/unit_test.hpp>

#include <ios>

namespace geometry {
struct point {
    int x;
    int y;
};
std::ostream& operator<<(std::ostream& os, point const& p);
} // namespace geometry

namespace {

// No operator<< of its own: written as the int it converts to.
struct level {
    operator int() const { return 3; }
};
enum grade : char { top = 'A' };
enum plain_number { seven = 7 };

ravix::test_tools::predicate_result is_even(int n) {
    ravix::test_tools::predicate_result result(n % 2 == 0);
    if (!result)
        result.message() << std::hex << std::showbase << n << " is odd";
    return result;
}

} // namespace

RAVIX_AUTO_TEST_CASE(manipulators) {
    RAVIX_CHECK_MESSAGE(false, "hex " << std::hex << 255 << ", then dec " << std::dec << 255);
    RAVIX_CHECK_MESSAGE(false, std::boolalpha << true << ' ' << std::noboolalpha << true);
    RAVIX_CHECK_MESSAGE(false, std::showpos << 3 << std::noshowpos << ' ' << std::scientific << 2.5
                                            << std::fixed << ' ' << 0.125f);
    RAVIX_MESSAGE("two\n" << std::left << "lines");
    // A message starts in the default format whatever the last one left.
    RAVIX_WARN_MESSAGE(false, 255 << ' ' << 1.5);
}

RAVIX_AUTO_TEST_CASE(built_in_values) {
    signed char const sc = 'x';
    unsigned char const uc = 'y';
    RAVIX_ERROR("char " << 'c' << ", signed " << sc << ", unsigned " << uc << ", short "
                        << short(-2) << ", unsigned long long " << 18446744073709551615ull
                        << ", long double " << 1.25L << ", bool " << true);
    RAVIX_ERROR("null pointer " << static_cast<void const*>(nullptr) << ", function " << &is_even);
    RAVIX_ERROR("converted " << level() << ", enumerations " << top << ' ' << seven);
}

RAVIX_AUTO_TEST_CASE(user_types_and_context) {
    geometry::point const p{1, 2};
    RAVIX_INFO("near " << p << " in " << std::hex << 255);
    RAVIX_CAPTURE(p);
    RAVIX_CHECK_MESSAGE(p.x == 2, "at " << p);
    RAVIX_CHECK(is_even(255));
    RAVIX_CHECK_EQUAL(top, grade('B'));
}
