// Auto-registered tests, part two: the parsing suite reopened in another
// file of the same module.
#include <ravix/test/light.hpp>

#include <string>

RAVIX_AUTO_TEST_SUITE(parsing)

RAVIX_AUTO_TEST_CASE(parses_negative_numbers) { RAVIX_CHECK_EQUAL(std::stoi("-7"), -7); }

RAVIX_AUTO_TEST_SUITE_END()
