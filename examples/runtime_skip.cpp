// A test case that ends itself as skipped: it counts as skipped, never as
// failed, the log shows the reason at --log_level=message, and a run of
// passes and skips exits with 0.
#define RAVIX_TEST_MODULE runtime_skip
#include <ravix/test/unit_test.hpp>

#include <cstdlib>

RAVIX_AUTO_TEST_CASE(always_runs) { RAVIX_CHECK(true); }

RAVIX_AUTO_TEST_CASE(needs_a_display) {
    if (!std::getenv("DISPLAY"))
        RAVIX_SKIP("no DISPLAY to draw on");
    RAVIX_CHECK(std::getenv("DISPLAY")[0] != '\0');
}
