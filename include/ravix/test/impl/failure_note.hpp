// What the report adds to a failed test case: the element of a dataset it
// ran with.
#ifndef RAVIX_TEST_IMPL_FAILURE_NOTE_HPP
#define RAVIX_TEST_IMPL_FAILURE_NOTE_HPP

namespace ravix {
namespace unit_test {
namespace ut_detail {

// Null when the test case left none.
char const* failure_note_of(unsigned long case_id);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
