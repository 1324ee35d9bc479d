// A test body that sets a global locale grouping every digit and imbues the
// log's and the report's streams with it: the numbers the library writes
// (counts, line numbers, times) stay plain digits in every format.
#define RAVIX_TEST_MODULE locale_numbers
#include <ravix/test/unit_test.hpp>

#include <iostream>
#include <locale>
#include <string>

namespace {
struct every_digit_grouped : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\1"; }
    char do_decimal_point() const override { return ';'; }
};
} // namespace

RAVIX_AUTO_TEST_CASE(sets_a_locale) {
    std::locale const grouped(std::locale::classic(), new every_digit_grouped);
    std::locale::global(grouped);
    std::cout.imbue(grouped);
    std::cerr.imbue(grouped);
}

RAVIX_AUTO_TEST_CASE(checks_a_dozen_times) {
    for (int i = 0; i < 12; ++i)
        RAVIX_CHECK(i >= 0);
    RAVIX_CHECK_EQUAL(1000, 1001); // the values are the user's own output
}
