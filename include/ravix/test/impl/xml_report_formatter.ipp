// The XML report format: one element per reported unit, nested like the
// test tree, all on one line.
#include <ravix/test/output/xml_report_formatter.hpp>

#include <ravix/test/impl/print_classic_number.hpp>
#include <ravix/test/impl/report_result_word.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/xml_printer.hpp>

#include <ostream>

namespace ravix {
namespace unit_test {
namespace output {

namespace {

char const* element_name(test_unit const& tu) {
    return tu.type == unit_type_case ? "TestCase" : "TestSuite";
}

void print_count(std::ostream& ostr, char const* name, unsigned long value) {
    ostr << ' ' << name << "=\"";
    ut_detail::print_classic_number(ostr, value);
    ostr << '"';
}

} // namespace

void xml_report_formatter::results_report_start(std::ostream& ostr) { ostr << "<TestResult>"; }

void xml_report_formatter::results_report_finish(std::ostream& ostr) { ostr << "</TestResult>"; }

void xml_report_formatter::test_unit_report_start(test_unit const& tu, std::ostream& ostr) {
    test_results const& r = results_collector.results(tu.id);

    ostr << '<' << element_name(tu) << " name=\"";
    print_escaped(ostr, tu.name);
    ostr << "\" result=\"";
    print_escaped(ostr, ut_detail::report_result_word(r));
    ostr << '"';
    print_count(ostr, "assertions_passed", r.assertions_passed);
    print_count(ostr, "assertions_failed", r.assertions_failed);
    print_count(ostr, "expected_failures", r.expected_failures);
    if (tu.type == unit_type_suite) {
        print_count(ostr, "test_cases_passed", r.test_cases_passed);
        print_count(ostr, "test_cases_failed", r.test_cases_failed);
        print_count(ostr, "test_cases_skipped", r.test_cases_skipped);
    }

    ostr << '>';
}

void xml_report_formatter::test_unit_report_finish(test_unit const& tu, std::ostream& ostr) {
    ostr << "</" << element_name(tu) << '>';
}

void xml_report_formatter::do_confirmation_report(test_unit const& tu, std::ostream& ostr) {
    test_unit_report_start(tu, ostr);
    test_unit_report_finish(tu, ostr);
}

} // namespace output
} // namespace unit_test
} // namespace ravix
