// unit_test_log_formatter: the interface of a log format, and the records
// the log manager hands to it.
#ifndef RAVIX_TEST_UNIT_TEST_LOG_FORMATTER_HPP
#define RAVIX_TEST_UNIT_TEST_LOG_FORMATTER_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/export.hpp>
#include <ravix/test/levels.hpp>

#include <iosfwd>
#include <string>

namespace ravix {
namespace unit_test {

class test_unit;

// The entry being written.
struct log_entry_data {
    log_entry_data() : line_num(0), level(log_success) {}

    std::string file_name; // backslashes already turned into slashes
    unsigned line_num;
    log_level level;
};

// The last checkpoint recorded.
struct log_checkpoint_data {
    log_checkpoint_data() : line_num(0) {}
    void clear() {
        file_name.clear();
        line_num = 0;
        message.clear();
    }

    std::string file_name;
    unsigned line_num;
    std::string message; // empty: no checkpoint is set
};

class RAVIX_TEST_API unit_test_log_formatter {
public:
    enum log_entry_types {
        entry_info = 0,
        entry_message = 1,
        entry_warning = 2,
        entry_error = 3,
        entry_fatal_error = 4
    };

    virtual ~unit_test_log_formatter() {}

    virtual void log_start(std::ostream&, unsigned long test_cases_amount) = 0;
    virtual void log_finish(std::ostream&) = 0;
    virtual void log_build_info(std::ostream&) = 0;

    virtual void test_unit_start(std::ostream&, test_unit const& tu) = 0;
    // elapsed: microseconds of processor time; always 0 for a suite.
    virtual void test_unit_finish(std::ostream&, test_unit const& tu, unsigned long elapsed) = 0;
    virtual void test_unit_skipped(std::ostream&, test_unit const& tu) = 0;

    virtual void log_exception(std::ostream&, log_checkpoint_data const&,
                               const_string explanation) = 0;

    // The log manager calls these in order for every entry it writes: one
    // start, its values (none for a failure with no text), one finish.
    virtual void log_entry_start(std::ostream&, log_entry_data const&, log_entry_types type) = 0;
    virtual void log_entry_value(std::ostream&, const_string value) = 0;
    virtual void log_entry_finish(std::ostream&) = 0;
};

} // namespace unit_test
} // namespace ravix

#endif
