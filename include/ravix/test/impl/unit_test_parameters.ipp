// Stand-in run-time parameters: every parameter at its default. Replaced by
// the command-line and environment reader.
#include <ravix/test/unit_test_parameters.hpp>

namespace ravix {

char const* bad_lexical_cast::what() const noexcept {
    return "bad lexical cast: source type value could not be interpreted as target";
}

namespace unit_test {
namespace runtime_config {

void init(int*, char**) {}
unit_test::log_level log_level() { return log_invalid; }
bool no_result_code() { return false; }
unit_test::report_level report_level() { return report_invalid; }
const_string test_to_run() { return const_string(); }
bool save_pattern() { return false; }
bool show_progress() { return false; }
bool show_build_info() { return false; }
bool catch_sys_errors() { return true; }
output_format report_format() { return output_hrf; }
output_format log_format() { return output_hrf; }
long detect_memory_leak() { return 1; }
unsigned random_seed() { return 0; }

} // namespace runtime_config
} // namespace unit_test
} // namespace ravix
