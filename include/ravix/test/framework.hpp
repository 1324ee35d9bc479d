// framework: the registry of test units, the observers and the run.
#ifndef RAVIX_TEST_FRAMEWORK_HPP
#define RAVIX_TEST_FRAMEWORK_HPP

#include <ravix/test/export.hpp>
#include <ravix/test/test_observer.hpp>
#include <ravix/test/unit_test_suite.hpp>

namespace ravix {
class execution_exception;

namespace unit_test {

// Thrown after a test case ended with a fatal failure, to unwind the walk.
class RAVIX_TEST_API test_aborted {};

namespace ut_detail {
template <typename U> struct unit_kind;
template <> struct unit_kind<test_case> { static test_unit_type const value = unit_type_case; };
template <> struct unit_kind<test_suite> { static test_unit_type const value = unit_type_suite; };
template <> struct unit_kind<test_unit> { static test_unit_type const value = unit_type_any; };
} // namespace ut_detail

namespace framework {

RAVIX_TEST_API void init(int argc, char* argv[]);

RAVIX_TEST_API void register_test_unit(test_case* tc);
RAVIX_TEST_API void register_test_unit(test_suite* ts);

RAVIX_TEST_API test_unit const& get(unsigned long id, test_unit_type kind);

template <typename UnitType> UnitType const& get(unsigned long id) {
    return static_cast<UnitType const&>(get(id, ut_detail::unit_kind<UnitType>::value));
}

RAVIX_TEST_API test_suite& master_test_suite();
// Outside any test case body this is a stand-in test case that is never
// registered, so checks made there still have a name to be logged under.
RAVIX_TEST_API test_case const& current_test_case();

RAVIX_TEST_API void register_observer(test_observer& to);
RAVIX_TEST_API void reset_observers();
// An observer whose needs_passed_assertions() or needs_elapsed_time()
// answer changed tells the framework here.
RAVIX_TEST_API void observer_needs_changed();

RAVIX_TEST_API void run(unsigned long id = invalid_unit_id, bool continue_test = true);
RAVIX_TEST_API void run(test_unit const* tu, bool continue_test = true);

RAVIX_TEST_API void assertion_result(bool passed);
RAVIX_TEST_API void exception_caught(execution_exception const& ex);
RAVIX_TEST_API void test_unit_aborted();

} // namespace framework
} // namespace unit_test
} // namespace ravix

// Supplied by the test module: builds the test tree and returns the master
// test suite. The library calls it, so it keeps default visibility even in a
// module built with hidden visibility.
#if defined(__GNUC__)
__attribute__((visibility("default")))
#endif
ravix::unit_test::test_suite*
init_unit_test_suite(int argc, char* argv[]);

#endif
