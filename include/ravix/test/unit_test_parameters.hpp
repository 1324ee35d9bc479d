// runtime_config: the framework's own parameters, read once from the command
// line and the environment.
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

void init(int* argc, char** argv);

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

} // namespace runtime_config
} // namespace unit_test
} // namespace ravix

#endif
