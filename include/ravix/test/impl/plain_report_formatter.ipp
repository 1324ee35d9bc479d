// The plain report format: an indented entry of statistics per unit, or a
// one-line confirmation.
#include <ravix/test/output/plain_report_formatter.hpp>

#include <ravix/test/impl/console_colour.hpp>
#include <ravix/test/impl/failure_note.hpp>
#include <ravix/test/impl/print_classic_number.hpp>
#include <ravix/test/impl/report_result_word.hpp>
#include <ravix/test/impl/test_skip_internal.hpp>
#include <ravix/test/results_collector.hpp>

#include <iomanip>
#include <ostream>

namespace ravix {
namespace unit_test {
namespace output {

namespace {

// Padding an empty text uses the stream's own fill character, and a width
// of 0 writes nothing.
void print_indent(std::ostream& ostr, unsigned long indent) {
    ostr << std::setw(static_cast<int>(indent)) << "";
}

void print_plural_s(std::ostream& ostr, unsigned long value) {
    if (value != 1)
        ostr << 's';
}

void print_stat_value(std::ostream& ostr, unsigned long value, unsigned long indent,
                      unsigned long total, const_string noun, const_string result) {
    if (value == 0)
        return;
    print_indent(ostr, indent);
    ut_detail::print_classic_number(ostr, value);
    ostr << ' ' << noun;
    print_plural_s(ostr, value);
    if (total != 0) {
        ostr << " out of ";
        ut_detail::print_classic_number(ostr, total);
    }
    ostr << ' ' << result << '\n';
}

} // namespace

void plain_report_formatter::results_report_start(std::ostream& ostr) {
    indent = 0;
    ostr << '\n';
}

void plain_report_formatter::results_report_finish(std::ostream& ostr) { ostr.flush(); }

void plain_report_formatter::test_unit_report_start(test_unit const& tu, std::ostream& ostr) {
    test_results const& r = results_collector.results(tu.id);

    print_indent(ostr, indent);
    ostr << "Test " << (tu.type == unit_type_case ? "case " : "suite ") << '"' << tu.name << '"';
    char const* const note = tu.type == unit_type_case && !r.passed() && !r.skipped
                                 ? ut_detail::failure_note_of(tu.id)
                                 : nullptr;
    if (note)
        ostr << " (" << note << ')';
    ostr << ' ' << ut_detail::report_result_word(r);

    if (r.skipped) {
        char const* const reason =
            tu.type == unit_type_case ? ut_detail::skip_reason_of(tu.id) : nullptr;
        if (reason)
            ostr << ": " << reason;
        ostr << '\n';
        indent += 2;
        return;
    }

    unsigned long const total_assertions = r.assertions_passed + r.assertions_failed;
    unsigned long const total_test_cases =
        r.test_cases_passed + r.test_cases_failed + r.test_cases_skipped;

    if (total_assertions != 0 || total_test_cases != 0)
        ostr << " with:";
    ostr << '\n';
    indent += 2;

    print_stat_value(ostr, r.assertions_passed, indent, total_assertions, "assertion", "passed");
    print_stat_value(ostr, r.assertions_failed, indent, total_assertions, "assertion", "failed");
    print_stat_value(ostr, r.expected_failures, indent, 0, "failure", "expected");
    print_stat_value(ostr, r.test_cases_passed, indent, total_test_cases, "test case", "passed");
    print_stat_value(ostr, r.test_cases_failed, indent, total_test_cases, "test case", "failed");
    print_stat_value(ostr, r.test_cases_skipped, indent, total_test_cases, "test case", "skipped");

    ostr << '\n';
}

void plain_report_formatter::test_unit_report_finish(test_unit const&, std::ostream&) {
    indent -= 2;
}

void plain_report_formatter::do_confirmation_report(test_unit const& tu, std::ostream& ostr) {
    test_results const& r = results_collector.results(tu.id);

    // The verdict is coloured only on a terminal; the line's end stays plain.
    ut_detail::start_colour(ostr, r.passed() ? ut_detail::colour_green : ut_detail::colour_red);
    if (r.passed()) {
        ostr << "*** No errors detected";
    } else if (r.skipped) {
        ostr << "*** Test " << tu.type_name << " skipped ";
    } else if (r.assertions_failed == 0) {
        ostr << "*** errors detected in test " << tu.type_name << " \"" << tu.name
             << "\"; see standard output for details";
    } else {
        ostr << "*** ";
        ut_detail::print_classic_number(ostr, r.assertions_failed);
        ostr << " failure";
        print_plural_s(ostr, r.assertions_failed);
        ostr << " detected";
        if (r.expected_failures != 0) {
            ostr << " (";
            ut_detail::print_classic_number(ostr, r.expected_failures);
            ostr << " failure";
            print_plural_s(ostr, r.expected_failures);
            ostr << " expected)";
        }
        ostr << " in test " << tu.type_name << " \"" << tu.name << "\"";
    }
    ut_detail::end_colour(ostr);
    ostr << '\n';
}

} // namespace output
} // namespace unit_test
} // namespace ravix
