// A log format of a module's own that writes one line per call it receives,
// so a case shows exactly what a custom formatter is given.
#ifndef RAVIX_TEST_E2E_RECORDING_FORMATTER_HPP
#define RAVIX_TEST_E2E_RECORDING_FORMATTER_HPP

#include <ravix/test/unit_test_log_formatter.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <ostream>
#include <string>

namespace e2e {

// Turns the callbacks a formatter receives into lines on the stream passed in, each made of a
// bracketed tag, the callback's own name and some of its arguments. The tag is built once and is
// the only state, so nothing carries over between callbacks. An entry's start, values and finish
// therefore appear as separate lines, in the order received.
struct recording_formatter : ravix::unit_test::unit_test_log_formatter {
    using const_string = ravix::unit_test::const_string;
    using test_unit = ravix::unit_test::test_unit;

    // The name "a" gives the tag "[a] ". A null name is not allowed, since it is appended as a C
    // string.
    explicit recording_formatter(char const* name) : m_name(std::string("[") + name + "] ") {}

    void log_start(std::ostream& os, unsigned long n) override {
        os << m_name << "log_start " << n << "\n";
    }
    void log_finish(std::ostream& os) override { os << m_name << "log_finish\n"; }
    void log_build_info(std::ostream& os) override { os << m_name << "log_build_info\n"; }
    void test_unit_start(std::ostream& os, test_unit const& tu) override {
        os << m_name << "test_unit_start " << tu.name << "\n";
    }
    // The elapsed time is not written, so the line does not depend on how long the unit took.
    void test_unit_finish(std::ostream& os, test_unit const& tu, unsigned long) override {
        os << m_name << "test_unit_finish " << tu.name << "\n";
    }
    void test_unit_skipped(std::ostream& os, test_unit const& tu) override {
        os << m_name << "test_unit_skipped " << tu.name << "\n";
    }
    void log_exception(std::ostream& os, ravix::unit_test::log_checkpoint_data const&,
                       const_string explanation) override {
        os << m_name << "log_exception " << explanation << "\n";
    }
    void log_entry_start(std::ostream& os, ravix::unit_test::log_entry_data const& entry,
                         log_entry_types type) override {
        // The line ends here, so the entry's values start on lines of their own.
        os << m_name << "log_entry_start " << entry.file_name << "(" << entry.line_num << ") level "
           << entry.level << " type " << type << "\n";
    }
    // The quotes keep an empty value visible.
    void log_entry_value(std::ostream& os, const_string value) override {
        os << m_name << "log_entry_value \"" << value << "\"\n";
    }
    void log_entry_finish(std::ostream& os) override { os << m_name << "log_entry_finish\n"; }

private:
    std::string m_name;
};

} // namespace e2e

#endif
