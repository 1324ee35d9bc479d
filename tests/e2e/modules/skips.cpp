// Test cases that end themselves as skipped at run time, one of them after
// a failed check, which keeps it failed.
#define RAVIX_TEST_MODULE skips
#include <ravix/test/unit_test.hpp>

#include <string>

namespace {
bool have_gpu() { return false; }
} // namespace

RAVIX_AUTO_TEST_CASE(passes) { RAVIX_CHECK(true); }

RAVIX_AUTO_TEST_CASE(needs_gpu) {
    RAVIX_CHECK(true);
    if (!have_gpu())
        RAVIX_SKIP("no GPU here");
    RAVIX_CHECK(false);
}

struct device {
    device() { RAVIX_SKIP(std::string("no device <") + "&" + "> found"); }
};

RAVIX_FIXTURE_TEST_CASE(needs_device, device) { RAVIX_CHECK(false); }

RAVIX_AUTO_TEST_CASE(fails_before_skipping) {
    RAVIX_CHECK(false);
    RAVIX_SKIP("too late to skip");
}
