// The light header of a test file: every check macro, RAVIX_INFO and
// RAVIX_CAPTURE, RAVIX_SKIP, and the auto-registration of test cases, suites,
// fixtures and decorators, with RAVIX_TEST_MODULE. It includes only
// <cstddef>, <initializer_list>, <iosfwd> and <type_traits>:
// values and messages are written through a declared std::ostream by the
// library. Data-driven and typed test cases add data_test_case.hpp; the
// test tree built by hand, the framework, the log and the other services
// are in unit_test.hpp.
#ifndef RAVIX_TEST_LIGHT_HPP
#define RAVIX_TEST_LIGHT_HPP

#include <ravix/test/auto_unit_test.hpp>
#include <ravix/test/check_context.hpp>
#include <ravix/test/check_macros.hpp>
#include <ravix/test/test_skip.hpp>

#endif

// Outside the include guard, as in unit_test.hpp.
#include <ravix/test/module_init.hpp>
