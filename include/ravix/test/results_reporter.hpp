// results_reporter: prints the final report of a run in the configured
// format and level of detail.
#ifndef RAVIX_TEST_RESULTS_REPORTER_HPP
#define RAVIX_TEST_RESULTS_REPORTER_HPP

#include <ravix/test/export.hpp>
#include <ravix/test/levels.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <iosfwd>

namespace ravix {
namespace unit_test {
namespace results_reporter {

class RAVIX_TEST_API format {
public:
    virtual ~format() {}

    virtual void results_report_start(std::ostream& ostr) = 0;
    virtual void results_report_finish(std::ostream& ostr) = 0;

    virtual void test_unit_report_start(test_unit const& tu, std::ostream& ostr) = 0;
    virtual void test_unit_report_finish(test_unit const& tu, std::ostream& ostr) = 0;

    virtual void do_confirmation_report(test_unit const& tu, std::ostream& ostr) = 0;
};

RAVIX_TEST_API void set_level(report_level l);
RAVIX_TEST_API void set_stream(std::ostream& s);
RAVIX_TEST_API void set_format(output_format of);
RAVIX_TEST_API void set_format(format* f);

RAVIX_TEST_API void make_report(report_level l = report_invalid,
                                unsigned long id = invalid_unit_id);

} // namespace results_reporter
} // namespace unit_test
} // namespace ravix

#endif
