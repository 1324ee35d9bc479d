// The shared enumerations of the run-time settings: log levels, report
// levels and output formats.
#ifndef RAVIX_TEST_LEVELS_HPP
#define RAVIX_TEST_LEVELS_HPP

namespace ravix {
namespace unit_test {

// Levels of log entries and of the log threshold, in increasing order.
enum log_level {
    log_invalid = -1,
    log_success = 0,
    log_test_suite = 1,
    log_message = 2,
    log_warning = 3,
    log_error = 4,
    log_cpp_exception = 5,
    log_system_error = 6,
    log_fatal_error = 7,
    log_nothing = 8
};

enum report_level {
    report_confirm = 0,
    report_short = 1,
    report_detailed = 2,
    report_none = 3,
    report_invalid = 4
};

enum output_format { output_hrf = 0, output_xml = 1 };

} // namespace unit_test
} // namespace ravix

#endif
