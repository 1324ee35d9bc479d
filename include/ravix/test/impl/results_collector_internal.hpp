// What the run control needs of the results collector beyond its public
// interface: a repeated run clears the records between its iterations and
// puts the merged ones back at the end.
#ifndef RAVIX_TEST_IMPL_RESULTS_COLLECTOR_INTERNAL_HPP
#define RAVIX_TEST_IMPL_RESULTS_COLLECTOR_INTERNAL_HPP

namespace ravix {
namespace unit_test {
class test_results;

namespace ut_detail {

// Every record reads as skipped again, as at the start of a run.
void clear_results();

// The record of a unit, to be written.
test_results& results_record(unsigned long unit_id);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
