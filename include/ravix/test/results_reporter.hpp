// results_reporter: prints the final report of a run in the configured
// format and level of detail.
#ifndef RAVIX_TEST_RESULTS_REPORTER_HPP
#define RAVIX_TEST_RESULTS_REPORTER_HPP

#include <ravix/test/levels.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <iosfwd>

namespace ravix {
namespace unit_test {
namespace results_reporter {

class format {
public:
    virtual ~format() {}

    virtual void results_report_start(std::ostream& ostr) = 0;
    virtual void results_report_finish(std::ostream& ostr) = 0;

    virtual void test_unit_report_start(test_unit const& tu, std::ostream& ostr) = 0;
    virtual void test_unit_report_finish(test_unit const& tu, std::ostream& ostr) = 0;

    virtual void do_confirmation_report(test_unit const& tu, std::ostream& ostr) = 0;
};

void set_level(report_level l);
void set_stream(std::ostream& s);
void set_format(output_format of);
void set_format(format* f);

void make_report(report_level l = report_invalid, unsigned long id = invalid_unit_id);

} // namespace results_reporter
} // namespace unit_test
} // namespace ravix

#endif
