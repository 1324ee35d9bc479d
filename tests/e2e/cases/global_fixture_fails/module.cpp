// A global fixture whose set-up fails a check: nothing runs, every test case
// is skipped, and the run is aborted.
#define RAVIX_TEST_MODULE global_fixture_fails
#include <ravix/test/unit_test.hpp>

namespace {
struct environment {
    environment() { RAVIX_CHECK_MESSAGE(false, "HOME is not set"); }
};
} // namespace

RAVIX_GLOBAL_FIXTURE(environment);

RAVIX_AUTO_TEST_CASE(first) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_CASE(second) { RAVIX_CHECK(true); }
