// The listings of a module's test cases: the plain one of --list_content=yes
// and the one CTest discovery reads.
#ifndef RAVIX_TEST_IMPL_TEST_LISTING_HPP
#define RAVIX_TEST_IMPL_TEST_LISTING_HPP

#include <iosfwd>

namespace ravix {
namespace unit_test {
class test_suite;

namespace ut_detail {

// Writes the path of every test case below master, one a line, in the
// declared order (never shuffled), each name written the way a filter takes
// it, so that every line selects exactly its test case; with
// --list_content=labels, a tab and its labels ("@slow @gpu") follow a test
// case that has any.
void list_test_cases(std::ostream& os, test_suite const& master);

// The listing CTest discovery reads (--list_content=ctest): between a begin
// and an end line, so text the module prints itself is never taken for a
// test case, one line per test case holding the --run_test filter that
// chooses exactly it, its plain path and its labels, apart by tabs, each with "%",
// line breaks, tabs, ";", "[" and "]" written as "%" and two hex digits.
void list_test_cases_for_ctest(std::ostream& os, test_suite const& master);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
