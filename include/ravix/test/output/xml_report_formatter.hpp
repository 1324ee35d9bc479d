// xml_report_formatter: the final report as one TestResult element, for
// tools that read test results.
#ifndef RAVIX_TEST_OUTPUT_XML_REPORT_FORMATTER_HPP
#define RAVIX_TEST_OUTPUT_XML_REPORT_FORMATTER_HPP

#include <ravix/test/export.hpp>
#include <ravix/test/results_reporter.hpp>

#include <iosfwd>

namespace ravix {
namespace unit_test {
namespace output {

class RAVIX_TEST_API xml_report_formatter : public results_reporter::format {
public:
    void results_report_start(std::ostream& ostr) override;
    void results_report_finish(std::ostream& ostr) override;

    void test_unit_report_start(test_unit const& tu, std::ostream& ostr) override;
    void test_unit_report_finish(test_unit const& tu, std::ostream& ostr) override;

    void do_confirmation_report(test_unit const& tu, std::ostream& ostr) override;
};

} // namespace output
} // namespace unit_test
} // namespace ravix

#endif
