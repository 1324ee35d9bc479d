// A log formatter for another format: TAP ("ok 1 - name", "not ok 2 -
// name"). The log hands it every event and entry; it writes what the
// format needs and ignores the rest.
#include <ravix/test/unit_test.hpp>

#include <ostream>
#include <string>

using namespace ravix::unit_test;

namespace {
class tap_formatter : public unit_test_log_formatter {
public:
    void log_start(std::ostream& os, unsigned long cases) override { os << "1.." << cases << '\n'; }
    void log_finish(std::ostream& os) override { os.flush(); }
    void log_build_info(std::ostream&) override {}
    void test_unit_start(std::ostream&, test_unit const& tu) override {
        if (tu.type == unit_type_case)
            m_failed = false;
    }
    void test_unit_finish(std::ostream& os, test_unit const& tu, unsigned long) override {
        if (tu.type == unit_type_case)
            os << (m_failed ? "not ok " : "ok ") << ++m_number << " - " << tu.name << '\n';
    }
    void test_unit_skipped(std::ostream& os, test_unit const& tu) override {
        os << "ok " << ++m_number << " - " << tu.name << " # SKIP\n";
    }
    void log_exception(std::ostream& os, log_checkpoint_data const&,
                       const_string explanation) override {
        m_failed = true;
        os << "# " << explanation << '\n';
    }
    void log_entry_start(std::ostream& os, log_entry_data const& d, log_entry_types type) override {
        if (type >= entry_error)
            m_failed = true;
        os << "# " << d.file_name << ':' << d.line_num << ": ";
    }
    void log_entry_value(std::ostream& os, const_string value) override { os << value; }
    void log_entry_finish(std::ostream& os) override { os << '\n'; }

private:
    unsigned long m_number = 0;
    bool m_failed = false;
};

} // namespace

RAVIX_AUTO_TEST_CASE(adds) { RAVIX_CHECK_EQUAL(1 + 1, 2); }
RAVIX_AUTO_TEST_CASE(multiplies) { RAVIX_CHECK_EQUAL(2 * 3, 6); }

// Installed before the run starts, at the level that reports every test
// case; the log owns the formatter.
test_suite* init_unit_test_suite(int, char*[]) {
    unit_test_log.set_formatter(new tap_formatter);
    unit_test_log.set_threshold_level(log_test_suite);
    test_suite* master = RAVIX_TEST_SUITE("tap_formatter");
    add_auto_test_units(*master);
    return select_tests(*master, runtime_config::test_to_run());
}
