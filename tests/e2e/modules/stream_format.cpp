// Test bodies that set std::hex, a precision and a pending width on
// standard output, and on standard error, around checks: the log, the
// progress bar and a report write with the formatting the streams had when
// they were installed, and the bodies find their own formatting still set
// after every check, entry and event, as their own output shows.
#include <ravix/test/unit_test.hpp>

#include <iomanip>
#include <iostream>
#include <stdexcept>

using namespace ravix::unit_test;

namespace {

// What the body's own output looks like now: hexadecimal, three digits.
void show_formatting(char const* after) {
    std::cout << after << ": " << 255 << " " << 3.14159 << "\n";
}

void checks_in_hex() {
    std::cout << std::hex << std::setprecision(3);
    show_formatting("set by the body");
    RAVIX_CHECK_EQUAL(255, 255);
    show_formatting("after a passing check");
    RAVIX_CHECK_EQUAL(255, 256);
    show_formatting("after a failing check");
    RAVIX_CHECK_CLOSE(1.0 / 3, 0.5, 0.001);
    show_formatting("after a failing close check");
    RAVIX_MESSAGE("a message of " << 255 << " and " << 1.0 / 3);
    show_formatting("after a message");
    RAVIX_WARN(1 > 2);
    show_formatting("after a warning");
    RAVIX_CHECK((std::cout.flags() & std::ios_base::basefield) == std::ios_base::hex);
    RAVIX_CHECK_EQUAL(std::cout.precision(), 3);
    std::cout.width(6);
    RAVIX_CHECK(true);
    std::cout << 42 << " printed with the width set before the check\n";
}

void throws_in_hex() {
    RAVIX_CHECKPOINT("about to throw");
    throw std::runtime_error("thrown while standard output is in hexadecimal");
}

void finds_hex_after_the_exception() {
    show_formatting("after the exception and the unit events");
    RAVIX_CHECK((std::cout.flags() & std::ios_base::basefield) == std::ios_base::hex);
}

// Leaves a width pending across the events that end this test case and
// start the next one.
void leaves_a_width_pending() { std::cout.width(8); }

void prints_with_the_pending_width() {
    std::cout << 255 << " printed with the width left by the previous test case\n";
}

test_case* s_ten_checks = nullptr;

void ten_checks() {
    for (int i = 0; i < 10; ++i)
        RAVIX_CHECK_EQUAL(i, i);
}

// A report asked for in the middle of the run: its counts stay decimal, and
// standard error stays in hexadecimal after it.
void reports_while_standard_error_is_in_hex() {
    std::cerr << std::hex;
    results_reporter::make_report(report_short, s_ten_checks->id);
    std::cerr << 255 << " printed after the report\n";
    std::cerr << std::dec;
    std::cout << std::dec << std::setprecision(6);
    show_formatting("set back by the body");
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("stream_format");
    master->add(RAVIX_TEST_CASE(&checks_in_hex));
    master->add(RAVIX_TEST_CASE(&throws_in_hex));
    master->add(RAVIX_TEST_CASE(&finds_hex_after_the_exception));
    master->add(RAVIX_TEST_CASE(&leaves_a_width_pending));
    master->add(RAVIX_TEST_CASE(&prints_with_the_pending_width));
    s_ten_checks = RAVIX_TEST_CASE(&ten_checks);
    master->add(s_ten_checks);
    master->add(RAVIX_TEST_CASE(&reports_while_standard_error_is_in_hex));
    return master;
}
