// runtime_config: the framework's own parameters, read once from the command
// line and the environment, and the accessors that hand out their values.
#ifndef RAVIX_TEST_UNIT_TEST_PARAMETERS_HPP
#define RAVIX_TEST_UNIT_TEST_PARAMETERS_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/levels.hpp>

#include <typeinfo>

namespace ravix {

// Thrown when a numeric parameter is not a number.
class bad_lexical_cast : public std::bad_cast {
public:
    char const* what() const noexcept override;
};

namespace unit_test {
namespace runtime_config {

// Reads every parameter, a "--name=value" argument before the matching
// RAVIX_... environment variable, and takes the first argument of each
// parameter out of argv, lowering *argc. Throws bad_lexical_cast for a
// random seed that is not an unsigned decimal number.
void init(int* argc, char** argv);

// The values read by the latest init; zero, false or empty before it.
unit_test::log_level log_level();
bool no_result_code();
unit_test::report_level report_level();
const_string test_to_run();
bool save_pattern();
bool show_progress();
bool show_build_info();
bool catch_sys_errors();
output_format report_format();
output_format log_format();
long detect_memory_leak();
unsigned random_seed();
// Asks main to print the path of every test case and run nothing.
bool list_content();
// --list_content=ctest: the listing that CTest discovery reads.
bool list_content_for_ctest();
// The file the JUnit XML results go to; empty for none.
const_string junit_file();
// "INDEX/TOTAL" as given, unchecked; empty when not given.
const_string shard();
// --dependency_skip_code=N (1 to 255): the exit code of a run in which every
// test case the filter chose was skipped because a dependency it brought
// along did not pass; such dependencies stay out of the JUnit file. 0 when
// not given, and the result codes stay 0, 200 and 201.
int dependency_skip_code();

} // namespace runtime_config
} // namespace unit_test
} // namespace ravix

#endif
