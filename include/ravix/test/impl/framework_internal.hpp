// What the library's own files need of the framework beyond its public
// interface.
#ifndef RAVIX_TEST_IMPL_FRAMEWORK_INTERNAL_HPP
#define RAVIX_TEST_IMPL_FRAMEWORK_INTERNAL_HPP

namespace ravix {
class execution_exception;

namespace unit_test {
class test_case;
class test_suite;

namespace ut_detail {

// Failed assertions made while no test case ran (in init_unit_test_suite,
// say); no test unit's record can hold them, so main accounts for them.
unsigned long assertions_failed_outside_test_cases();

// Makes the suite the one that run and master_test_suite mean.
void set_master_suite(test_suite const& master);

// Ends the run from outside its walk (an exit handler): failure becomes a
// fatal failure of tc, which ends, and so do the suites open around it and
// the run, as when a fatal failure ends the walk.
void end_run_in_test_case(test_case const& tc, execution_exception const& failure);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
