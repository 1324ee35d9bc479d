// The JUnit XML writer that CI servers read: an observer of its own, started
// by framework::init only when a JUnit file is asked for.
#ifndef RAVIX_TEST_OUTPUT_JUNIT_WRITER_HPP
#define RAVIX_TEST_OUTPUT_JUNIT_WRITER_HPP

#include <ravix/test/basic_cstring.hpp>

namespace ravix {
namespace unit_test {
namespace ut_detail {

// Truncates the file, registers the writer as an observer and installs it
// as the failure listener; the document is written at the end of the run.
// Throws std::logic_error when the file cannot be opened for writing.
void start_junit_writer(const_string file_name);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
