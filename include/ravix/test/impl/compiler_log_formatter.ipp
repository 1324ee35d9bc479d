// The human-readable log format: one line per event, locations written as
// file(line): so that editors and build tools can jump to them.
#include <ravix/test/output/compiler_log_formatter.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/impl/build_info.hpp>
#include <ravix/test/impl/console_colour.hpp>
#include <ravix/test/impl/print_decimal.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <ostream>

namespace ravix {
namespace unit_test {
namespace output {

namespace {

void print_quoted_name(std::ostream& os, test_unit const& tu) {
    os << tu.type_name << " \"" << tu.name << '"';
}

const_string current_test_case_name() { return framework::current_test_case().name; }

} // namespace

void compiler_log_formatter::log_start(std::ostream& os, unsigned long test_cases_amount) {
    if (test_cases_amount == 0)
        return;
    os << "Running ";
    ut_detail::print_decimal(os, test_cases_amount);
    os << " test " << (test_cases_amount > 1 ? "cases" : "case") << "...\n";
}

void compiler_log_formatter::log_finish(std::ostream&) {}

void compiler_log_formatter::log_build_info(std::ostream& os) {
    ut_detail::build_info const& info = ut_detail::library_build_info();
    os << "Platform: " << info.platform << '\n'
       << "Compiler: " << info.compiler << '\n'
       << "STL     : " << info.stl << '\n'
       << "Ravix   : " << info.release << std::endl;
}

void compiler_log_formatter::test_unit_start(std::ostream& os, test_unit const& tu) {
    os << "Entering test ";
    print_quoted_name(os, tu);
    os << std::endl;
}

void compiler_log_formatter::test_unit_finish(std::ostream& os, test_unit const& tu,
                                              unsigned long elapsed) {
    os << "Leaving test ";
    print_quoted_name(os, tu);
    if (elapsed != 0) {
        os << "; testing time: ";
        if (elapsed % 1000 == 0) {
            ut_detail::print_decimal(os, elapsed / 1000);
            os << "ms";
        } else {
            ut_detail::print_decimal(os, elapsed);
            os << "mks";
        }
    }
    os << std::endl;
}

void compiler_log_formatter::test_unit_skipped(std::ostream& os, test_unit const& tu) {
    os << "Test ";
    print_quoted_name(os, tu);
    os << "is skipped" << std::endl;
}

void compiler_log_formatter::log_exception(std::ostream& os, log_checkpoint_data const& checkpoint,
                                           const_string explanation) {
    print_prefix(os, "unknown location", 0);
    ut_detail::write_coloured(os, ut_detail::colour_bold_red, "fatal error");
    os << " in \"" << current_test_case_name() << "\": ";
    if (explanation.empty())
        os << "uncaught exception, system error or abort requested";
    else
        os << explanation;
    if (!checkpoint.message.empty()) {
        os << '\n';
        print_prefix(os, checkpoint.file_name, checkpoint.line_num);
        os << "last checkpoint: " << checkpoint.message;
    }
    os << std::endl;
}

void compiler_log_formatter::log_entry_start(std::ostream& os, log_entry_data const& entry,
                                             log_entry_types type) {
    char const* kind = nullptr;
    ut_detail::console_colour colour = ut_detail::colour_red;
    switch (type) {
    case entry_info:
        print_prefix(os, entry.file_name, entry.line_num);
        os << "info: ";
        return;
    case entry_message:
        return; // a message is its bare text
    case entry_warning:
        kind = "warning";
        colour = ut_detail::colour_yellow;
        break;
    case entry_error:
        kind = "error";
        break;
    case entry_fatal_error:
        kind = "fatal error";
        colour = ut_detail::colour_bold_red;
        break;
    default:
        return;
    }
    print_prefix(os, entry.file_name, entry.line_num);
    // Coloured only on a terminal: files and pipes get the plain bytes.
    ut_detail::write_coloured(os, colour, kind);
    os << " in \"" << current_test_case_name() << "\": ";
}

void compiler_log_formatter::log_entry_value(std::ostream& os, const_string value) { os << value; }

void compiler_log_formatter::log_entry_finish(std::ostream& os) { os << std::endl; }

void compiler_log_formatter::print_prefix(std::ostream& os, const_string file, unsigned line) {
    os << file << '(';
    ut_detail::print_decimal(os, line);
    os << "): ";
}

} // namespace output
} // namespace unit_test
} // namespace ravix
