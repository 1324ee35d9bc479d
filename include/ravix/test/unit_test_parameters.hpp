// runtime_config: the framework's own parameters, read once from the command
// line and the environment, and the accessors that hand out their values.
#ifndef RAVIX_TEST_UNIT_TEST_PARAMETERS_HPP
#define RAVIX_TEST_UNIT_TEST_PARAMETERS_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/export.hpp>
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
// random seed that is not an unsigned decimal number, std::logic_error for a
// run control (max_failures, repeat) that is not one. Values not taken as
// written and arguments that look like a misspelt parameter are warned
// about on standard error; the values themselves never change for it.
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
// --list_content=labels: the plain listing with each test case's labels.
RAVIX_TEST_API bool list_content_with_labels();
// The file the JUnit XML results go to; empty for none.
const_string junit_file();
// "INDEX/TOTAL" as given, unchecked; empty when not given.
const_string shard();
// The run ends after this many failed test cases; 0 for no limit.
unsigned max_failures();
// How many times the tests run; 0 when not given (once, or with
// repeat_until_failure() without a bound).
unsigned repeat();
// The repeated runs stop after the first one that fails.
bool repeat_until_failure();
// Whether the log and the report may be coloured: auto colours only on a
// terminal and only when NO_COLOR is not set.
enum color_choice { color_auto, color_yes, color_no };
color_choice color_output();
// "--help" or "-h" among the arguments: main prints the parameters and runs
// nothing.
bool help();
// --dependency_skip_code=N (1 to 255): the exit code of a run in which every
// test case the filter chose was skipped because a dependency it brought
// along did not pass; such dependencies stay out of the JUnit file. 0 when
// not given, and the result codes stay 0, 200 and 201.
int dependency_skip_code();

} // namespace runtime_config
} // namespace unit_test
} // namespace ravix

#endif
