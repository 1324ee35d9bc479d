// Test selection by path for trees built by hand: the same filter that
// auto-registered modules take from --run_test.
#ifndef RAVIX_TEST_TEST_SELECTION_HPP
#define RAVIX_TEST_TEST_SELECTION_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/export.hpp>

namespace ravix {
namespace unit_test {

class test_suite;

// The filter: alternatives separated by ",", each a path "suite/sub/case"
// from below the master suite whose names may hold "*" (any run of
// characters); an alternative that starts with "!" excludes what it names.
// A path naming a suite takes the whole suite. With only exclusions,
// everything else is selected. "\" makes the next character plain.
// Dependencies of a selected unit are selected with it.
//
// Returns the master itself when nothing is left out, else a new suite of
// the same name holding only what was selected (suites partly selected are
// rebuilt, everything else is shared with the original tree). Throws
// std::logic_error when a non-empty filter selects no test case.
RAVIX_TEST_API test_suite* select_tests(test_suite& master, const_string filter);

} // namespace unit_test
} // namespace ravix

#endif
