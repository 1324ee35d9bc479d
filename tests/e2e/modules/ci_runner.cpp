// A module as CI runs it: quick, sleeping, hanging and exiting test cases,
// chosen with --run_test by the cases and scripts that drive it.
#define RAVIX_TEST_MODULE ci_runner
#include <ravix/test/unit_test.hpp>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

using namespace ravix::unit_test;

RAVIX_AUTO_TEST_SUITE(quick)
RAVIX_AUTO_TEST_CASE(passes) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_CASE(fails) { RAVIX_CHECK_EQUAL(1, 2); }
RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_SUITE(slow)
RAVIX_AUTO_TEST_CASE(sleeps) { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }
RAVIX_AUTO_TEST_CASE(runs_out_of_time, timeout(1)) {
    std::this_thread::sleep_for(std::chrono::seconds(5));
}
RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_SUITE(stops)
// Tells the script driving it that it is running, then waits to be killed.
RAVIX_AUTO_TEST_CASE(hangs) {
    std::cout << "hanging" << std::endl;
    std::this_thread::sleep_for(std::chrono::seconds(60));
}
RAVIX_AUTO_TEST_CASE(exits) { std::exit(3); }
RAVIX_AUTO_TEST_SUITE_END()
