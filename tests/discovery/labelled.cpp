// Test cases whose tests get properties from discovery: an environment list
// of two variables, which they check.
#define RAVIX_TEST_MODULE labelled
#include <ravix/test/unit_test.hpp>

#include <cstdlib>
#include <string>

namespace {
std::string variable(char const* name) {
    char const* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

RAVIX_AUTO_TEST_CASE(sees_first) { RAVIX_CHECK_EQUAL(variable("FIRST"), "1"); }
RAVIX_AUTO_TEST_CASE(sees_second) { RAVIX_CHECK_EQUAL(variable("SECOND"), "2"); }
