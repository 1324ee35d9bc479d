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
class RAVIX_TEST_API bad_lexical_cast : public std::bad_cast {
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
RAVIX_TEST_API void init(int* argc, char** argv);

// The values read by the latest init; zero, false or empty before it.
RAVIX_TEST_API unit_test::log_level log_level();
RAVIX_TEST_API bool no_result_code();
RAVIX_TEST_API unit_test::report_level report_level();
RAVIX_TEST_API const_string test_to_run();
RAVIX_TEST_API bool save_pattern();
RAVIX_TEST_API bool show_progress();
RAVIX_TEST_API bool show_build_info();
RAVIX_TEST_API bool catch_sys_errors();
RAVIX_TEST_API output_format report_format();
RAVIX_TEST_API output_format log_format();
RAVIX_TEST_API long detect_memory_leak();
RAVIX_TEST_API unsigned random_seed();
// Asks main to print the path of every test case and run nothing.
RAVIX_TEST_API bool list_content();
// --list_content=ctest: the listing that CTest discovery reads.
RAVIX_TEST_API bool list_content_for_ctest();
// --list_content=labels: the plain listing with each test case's labels.
RAVIX_TEST_API bool list_content_with_labels();
// The file the JUnit XML results go to; empty for none.
RAVIX_TEST_API const_string junit_file();
// "INDEX/TOTAL" as given, unchecked; empty when not given.
RAVIX_TEST_API const_string shard();
// The run ends after this many failed test cases; 0 for no limit.
RAVIX_TEST_API unsigned max_failures();
// How many times the tests run; 0 when not given (once, or with
// repeat_until_failure() without a bound).
RAVIX_TEST_API unsigned repeat();
// The repeated runs stop after the first one that fails.
RAVIX_TEST_API bool repeat_until_failure();
// Whether the log and the report may be coloured: auto colours only on a
// terminal and only when NO_COLOR is not set.
enum color_choice { color_auto, color_yes, color_no };
RAVIX_TEST_API color_choice color_output();
// "--help" or "-h" among the arguments: main prints the parameters and runs
// nothing.
RAVIX_TEST_API bool help();
// --dependency_skip_code=N (1 to 255): the exit code of a run in which every
// test case the filter chose was skipped because a dependency it brought
// along did not pass; such dependencies stay out of the JUnit file. 0 when
// not given, and the result codes stay 0, 200 and 201.
RAVIX_TEST_API int dependency_skip_code();

} // namespace runtime_config
} // namespace unit_test
} // namespace ravix

#endif
