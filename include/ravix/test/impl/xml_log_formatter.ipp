// The XML log format: the whole log as one TestLog element on one line;
// everything that comes from test code is escaped.
#include <ravix/test/output/xml_log_formatter.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/impl/build_info.hpp>
#include <ravix/test/impl/print_decimal.hpp>
#include <ravix/test/unit_test_suite.hpp>
#include <ravix/test/xml_printer.hpp>

#include <ostream>

namespace ravix {
namespace unit_test {
namespace output {

namespace {

char const* element_of(test_unit const& tu) {
    return tu.type == unit_type_case ? "TestCase" : "TestSuite";
}

void print_name_attribute(std::ostream& os, const_string name) {
    os << " name=\"";
    print_escaped(os, name);
    os << '"';
}

void print_location_attributes(std::ostream& os, const_string file, unsigned line) {
    os << " file=\"";
    print_escaped(os, file);
    os << "\" line=\"";
    ut_detail::print_decimal(os, line);
    os << '"';
}

} // namespace

void xml_log_formatter::log_start(std::ostream& os, unsigned long) { os << "<TestLog>"; }

void xml_log_formatter::log_finish(std::ostream& os) { os << "</TestLog>"; }

void xml_log_formatter::log_build_info(std::ostream& os) {
    ut_detail::build_info const& info = ut_detail::library_build_info();
    os << "<BuildInfo platform=\"" << info.platform << "\" compiler=\"" << info.compiler
       << "\" stl=\"" << info.stl << "\" ravix=\"" << info.release << "\"/>";
}

void xml_log_formatter::test_unit_start(std::ostream& os, test_unit const& tu) {
    os << '<' << element_of(tu);
    print_name_attribute(os, tu.name);
    os << '>';
}

void xml_log_formatter::test_unit_finish(std::ostream& os, test_unit const& tu,
                                         unsigned long elapsed) {
    if (tu.type == unit_type_case) {
        os << "<TestingTime>";
        ut_detail::print_decimal(os, elapsed);
        os << "</TestingTime>";
    }
    os << "</" << element_of(tu) << '>';
}

void xml_log_formatter::test_unit_skipped(std::ostream& os, test_unit const& tu) {
    os << '<' << element_of(tu);
    print_name_attribute(os, tu.name);
    os << " skipped=\"yes\"/>";
}

void xml_log_formatter::log_exception(std::ostream& os, log_checkpoint_data const& checkpoint,
                                      const_string explanation) {
    os << "<Exception";
    print_name_attribute(os, framework::current_test_case().name);
    os << '>';
    print_escaped(os, explanation);
    if (!checkpoint.message.empty()) {
        os << "<LastCheckpoint";
        print_location_attributes(os, checkpoint.file_name, checkpoint.line_num);
        os << '>';
        print_escaped(os, checkpoint.message);
        os << "</LastCheckpoint>";
    }
    os << "</Exception>";
}

void xml_log_formatter::log_entry_start(std::ostream& os, log_entry_data const& entry,
                                        log_entry_types type) {
    static char const* const elements[] = {"Info", "Message", "Warning", "Error", "FatalError"};
    // An unknown type opens no element, so the document stays well formed.
    if (type < entry_info || type > entry_fatal_error) {
        m_current_tag = const_string();
        return;
    }
    m_current_tag = elements[type];
    os << '<' << m_current_tag;
    print_location_attributes(os, entry.file_name, entry.line_num);
    os << '>';
}

void xml_log_formatter::log_entry_value(std::ostream& os, const_string value) {
    print_escaped(os, value);
}

void xml_log_formatter::log_entry_finish(std::ostream& os) {
    if (m_current_tag.empty())
        return;
    os << "</" << m_current_tag << '>';
    m_current_tag = const_string();
}

} // namespace output
} // namespace unit_test
} // namespace ravix
