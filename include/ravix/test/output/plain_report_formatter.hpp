// plain_report_formatter: the final report as indented plain text, for
// people. The default report format.
#ifndef RAVIX_TEST_OUTPUT_PLAIN_REPORT_FORMATTER_HPP
#define RAVIX_TEST_OUTPUT_PLAIN_REPORT_FORMATTER_HPP

#include <ravix/test/export.hpp>
#include <ravix/test/results_reporter.hpp>

#include <iosfwd>

namespace ravix {
namespace unit_test {
namespace output {

class RAVIX_TEST_API plain_report_formatter : public results_reporter::format {
public:
    plain_report_formatter() : indent(0) {}

    void results_report_start(std::ostream& ostr) override;
    void results_report_finish(std::ostream& ostr) override;

    void test_unit_report_start(test_unit const& tu, std::ostream& ostr) override;
    void test_unit_report_finish(test_unit const& tu, std::ostream& ostr) override;

    void do_confirmation_report(test_unit const& tu, std::ostream& ostr) override;

private:
    // Spaces before the next entry's first line: 2 more for each open entry.
    unsigned long indent;
};

} // namespace output
} // namespace unit_test
} // namespace ravix

#endif
