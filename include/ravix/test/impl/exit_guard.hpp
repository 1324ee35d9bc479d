// A call of exit while a test case body runs: the test case fails with a
// fatal error, the report and the JUnit file are written, and the process
// ends with 200, never with the code the body chose.
#ifndef RAVIX_TEST_IMPL_EXIT_GUARD_HPP
#define RAVIX_TEST_IMPL_EXIT_GUARD_HPP

namespace ravix {
namespace unit_test {
class test_case;

namespace ut_detail {

// Registers the exit handler after the services it uses exist, so that exit
// destroys them only after the handler has run: at the start of the run,
// and once more when the first test case has ended.
void arm_exit_guard();

// Names the test case whose body runs from now on (null: none); returns the
// one named before, for a run inside a body to put back.
test_case const* body_running(test_case const* tc);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
