// compiler_log_formatter: the human-readable log, one line per event, with
// source locations in the form editors and build tools jump to.
#ifndef RAVIX_TEST_OUTPUT_COMPILER_LOG_FORMATTER_HPP
#define RAVIX_TEST_OUTPUT_COMPILER_LOG_FORMATTER_HPP

#include <ravix/test/export.hpp>
#include <ravix/test/unit_test_log_formatter.hpp>

namespace ravix {
namespace unit_test {
namespace output {

class RAVIX_TEST_API compiler_log_formatter : public unit_test_log_formatter {
public:
    void log_start(std::ostream&, unsigned long test_cases_amount) override;
    void log_finish(std::ostream&) override;
    void log_build_info(std::ostream&) override;

    void test_unit_start(std::ostream&, test_unit const& tu) override;
    void test_unit_finish(std::ostream&, test_unit const& tu, unsigned long elapsed) override;
    void test_unit_skipped(std::ostream&, test_unit const& tu) override;

    void log_exception(std::ostream&, log_checkpoint_data const&,
                       const_string explanation) override;

    void log_entry_start(std::ostream&, log_entry_data const&, log_entry_types type) override;
    void log_entry_value(std::ostream&, const_string value) override;
    void log_entry_finish(std::ostream&) override;

    // Writes a source location as "file(line): ".
    virtual void print_prefix(std::ostream&, const_string file, unsigned line);
};

} // namespace output
} // namespace unit_test
} // namespace ravix

#endif
