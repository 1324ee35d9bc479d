// A module that hangs before it can list anything: discovery gives up after
// its time limit and shows one failing test.
#include <ravix/test/unit_test.hpp>

#include <chrono>
#include <thread>

using namespace ravix::unit_test;

namespace {
void never_listed() { RAVIX_CHECK(true); }
} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    std::this_thread::sleep_for(std::chrono::seconds(60));
    test_suite* master = RAVIX_TEST_SUITE("hangs");
    master->add(RAVIX_TEST_CASE(&never_listed));
    return master;
}
