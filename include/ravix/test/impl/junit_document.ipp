// Writing JUnit records as XML: a "testsuites" root holding flat "testsuite"
// elements (never nested), which Jenkins' JUnit plugin and GitLab's test
// reports read. Every number is written digit by digit, so no locale of the
// process or of a stream changes it.
#include <ravix/test/impl/junit_document.hpp>

#include <ravix/test/impl/print_decimal.hpp>
#include <ravix/test/xml_printer.hpp>

#include <cstdio>
#include <locale>
#include <sstream>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

struct junit_counts {
    unsigned long tests = 0, failures = 0, errors = 0, skipped = 0, elapsed = 0;

    void add(junit_case_record const& c) {
        ++tests;
        elapsed += c.elapsed;
        if (c.skip_reason)
            ++skipped;
        else if (!c.errors.empty())
            ++errors;
        else if (!c.failures.empty())
            ++failures;
    }
};

void write_seconds(std::ostream& os, unsigned long microseconds) {
    char text[32];
    int const n = std::snprintf(text, sizeof text, "%lu.%06lu", microseconds / 1000000ul,
                                microseconds % 1000000ul);
    os.write(text, n);
}

void write_number_attribute(std::ostream& os, char const* name, unsigned long value) {
    os << ' ' << name << "=\"";
    print_decimal(os, value);
    os << '"';
}

// The root carries no skipped count: JUnit readers' schemas allow it on each
// testsuite only.
void write_counts(std::ostream& os, junit_counts const& n, bool with_skipped) {
    write_number_attribute(os, "tests", n.tests);
    write_number_attribute(os, "failures", n.failures);
    write_number_attribute(os, "errors", n.errors);
    if (with_skipped)
        write_number_attribute(os, "skipped", n.skipped);
    os << " time=\"";
    write_seconds(os, n.elapsed);
    os << '"';
}

// One element for all of a test case's failures (or errors): readers show
// only the first element of each kind, so the text holds every one.
void write_outcome(std::ostream& os, char const* element, char const* type,
                   std::string const& message, std::vector<std::string> const& lines) {
    os << "      <" << element << " message=\"";
    print_escaped(os, message);
    os << "\" type=\"" << type << "\">";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            os << '\n';
        print_escaped(os, lines[i]);
    }
    os << "</" << element << ">\n";
}

void write_case(std::ostream& os, std::string const& classname, junit_case_record const& c) {
    os << "    <testcase classname=\"";
    print_escaped(os, classname);
    os << "\" name=\"";
    print_escaped(os, c.name);
    os << "\" time=\"";
    write_seconds(os, c.elapsed);
    os << '"';
    if (!c.skip_reason && c.failures.empty() && c.errors.empty()) {
        os << "/>\n";
        return;
    }
    os << ">\n";
    if (c.skip_reason) {
        os << "      <skipped message=\"";
        print_escaped(os, c.skip_reason);
        os << "\"/>\n";
    }
    if (!c.failures.empty())
        write_outcome(os, "failure", "check", c.first_failure_message, c.failures);
    if (!c.errors.empty())
        write_outcome(os, "error", "exception", c.errors.front(), c.errors);
    os << "    </testcase>\n";
}

void write_suite_start(std::ostream& os, std::string const& path, junit_counts const& n,
                       junit_properties const& properties) {
    os << "  <testsuite name=\"";
    print_escaped(os, path);
    os << '"';
    write_counts(os, n, true);
    os << ">\n";
    if (properties.empty())
        return;
    os << "    <properties>\n";
    for (auto const& p : properties) {
        os << "      <property name=\"";
        print_escaped(os, p.first);
        os << "\" value=\"";
        print_escaped(os, p.second);
        os << "\"/>\n";
    }
    os << "    </properties>\n";
}

void write_root_start(std::ostream& os, std::string const& root_name) {
    os << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"";
    print_escaped(os, root_name);
    os << '"';
}

} // namespace

std::string junit_classname(std::vector<std::string> const& suite_names) {
    std::string path;
    for (std::size_t i = 0; i < suite_names.size(); ++i) {
        if (i > 0)
            path += '.';
        for (char c : suite_names[i]) {
            if (c == '.' || c == '\\')
                path += '\\';
            path += c;
        }
    }
    return path;
}

std::string junit_document_head(std::string const& root_name) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    write_root_start(os, root_name);
    os << ">\n";
    return os.str();
}

std::string junit_document_tail() { return "</testsuites>\n"; }

void write_junit_single_case_suite(std::ostream& os, std::string const& path,
                                   junit_case_record const& c, junit_properties const& properties) {
    junit_counts n;
    n.add(c);
    write_suite_start(os, path, n, properties);
    write_case(os, path, c);
    os << "  </testsuite>\n";
}

std::string junit_document(std::string const& root_name,
                           std::vector<junit_suite_record> const& suites,
                           junit_properties const& properties) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    junit_counts total;
    for (junit_suite_record const& s : suites)
        for (junit_case_record const& c : s.cases)
            total.add(c);
    write_root_start(os, root_name);
    write_counts(os, total, false);
    os << ">\n";
    for (junit_suite_record const& s : suites) {
        junit_counts n;
        for (junit_case_record const& c : s.cases)
            n.add(c);
        write_suite_start(os, s.path, n, properties);
        for (junit_case_record const& c : s.cases)
            write_case(os, s.path, c);
        os << "  </testsuite>\n";
    }
    os << junit_document_tail();
    return os.str();
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
