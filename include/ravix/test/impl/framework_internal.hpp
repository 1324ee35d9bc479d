// What the library's own files need of the framework beyond its public
// interface.
#ifndef RAVIX_TEST_IMPL_FRAMEWORK_INTERNAL_HPP
#define RAVIX_TEST_IMPL_FRAMEWORK_INTERNAL_HPP

namespace ravix {
namespace unit_test {
class test_suite;

namespace ut_detail {

// Failed assertions made while no test case ran (in init_unit_test_suite,
// say); no test unit's record can hold them, so main accounts for them.
unsigned long assertions_failed_outside_test_cases();

// Makes the suite the one that run and master_test_suite mean.
void set_master_suite(test_suite const& master);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
