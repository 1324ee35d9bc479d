// The JUnit XML writer: gathers each test case's outcome, failed checks and
// caught errors from the run's events, and writes one document at its end.
//
// The form is a "testsuites" root holding one flat "testsuite" per suite
// that directly holds test cases (suites are never nested), which both
// Jenkins' JUnit plugin and GitLab's test reports read. A test case's
// classname is the dotted path of its suite from the master suite.
#include <ravix/test/impl/junit_writer.hpp>

#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/impl/failure_listener.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/test_observer.hpp>
#include <ravix/test/unit_test_suite.hpp>
#include <ravix/test/xml_printer.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravix {
namespace unit_test {

namespace {

struct junit_case_record {
    std::string name;
    unsigned long elapsed = 0; // microseconds
    std::vector<std::string> failures; // "file:line: message"
    std::vector<std::string> failure_messages;
    std::vector<std::string> errors;
    bool skipped = false;
};

struct junit_suite_record {
    std::string path;
    std::vector<junit_case_record> cases;
};

class junit_writer_t : public test_observer, public test_tools::tt_detail::failure_listener {
public:
    void open(const_string file_name) {
        m_file_name.assign(file_name.begin(), file_name.end());
        std::ofstream probe(m_file_name.c_str(), std::ios::out | std::ios::trunc);
        if (!probe)
            throw std::logic_error("cannot open the JUnit file \"" + m_file_name +
                                   "\" for writing: " + std::strerror(errno));
    }

    void test_start(unsigned long) override {
        m_suites.clear();
        m_suite_index.clear();
        m_path.clear();
        m_current = no_record;
    }
    void test_finish() override;
    void test_aborted() override {}

    void test_unit_start(test_unit const& tu) override {
        if (tu.type == unit_type_suite) {
            m_path.push_back(tu.name);
            return;
        }
        new_case(tu.name);
        m_current = m_last;
        m_current_id = tu.id;
    }

    void test_unit_finish(test_unit const& tu, unsigned long elapsed) override {
        if (tu.type == unit_type_suite) {
            if (!m_path.empty())
                m_path.pop_back();
            return;
        }
        junit_case_record* const current = running_case();
        m_current = no_record;
        if (!current)
            return;
        current->elapsed = elapsed;
        // The collector, told first, has the verdict: failures it expected
        // leave a passing test case, and a failure no check described (a
        // failure limit, say) still shows.
        bool const passed = results_collector.results(m_current_id).passed();
        if (passed) {
            current->failures.clear();
            current->failure_messages.clear();
            current->errors.clear();
        } else if (current->failures.empty() && current->errors.empty()) {
            current->failure_messages.push_back("test case failed");
            current->failures.push_back("test case failed");
        }
    }

    void test_unit_skipped(test_unit const& tu) override {
        if (tu.type == unit_type_case) {
            new_case(tu.name).skipped = true;
            return;
        }
        m_path.push_back(tu.name);
        skip_below(static_cast<test_suite const&>(tu));
        m_path.pop_back();
    }

    void test_unit_aborted(test_unit const&) override {}
    void assertion_result(bool) override {}
    bool needs_passed_assertions() const override { return false; }

    void exception_caught(execution_exception const& ex) override {
        if (junit_case_record* const current = running_case())
            current->errors.push_back(std::string(ex.what().begin(), ex.what().end()));
    }

    void check_failed(const_string file_name, unsigned line_num, bool,
                      std::string const& message) override {
        junit_case_record* const current = running_case();
        if (!current)
            return;
        current->failure_messages.push_back(message);
        current->failures.push_back(std::string(file_name.begin(), file_name.end()) + ":" +
                                      std::to_string(line_num) + ": " + message);
    }

private:
    typedef std::pair<std::size_t, std::size_t> record_place; // suite, case
    static record_place const no_record;

    // By place, not by pointer: the records move as the vectors grow.
    junit_case_record* running_case() {
        if (m_current == no_record)
            return nullptr;
        return &m_suites[m_current.first].cases[m_current.second];
    }

    junit_case_record& new_case(std::string const& name) {
        std::string path;
        for (std::string const& part : m_path)
            path += (path.empty() ? "" : ".") + part;
        auto const found = m_suite_index.find(path);
        std::size_t index = 0;
        if (found == m_suite_index.end()) {
            index = m_suites.size();
            m_suite_index[path] = index;
            m_suites.push_back(junit_suite_record());
            m_suites.back().path = path;
        } else {
            index = found->second;
        }
        m_suites[index].cases.push_back(junit_case_record());
        m_suites[index].cases.back().name = name;
        m_last = record_place(index, m_suites[index].cases.size() - 1);
        return m_suites[index].cases.back();
    }

    void skip_below(test_suite const& suite) {
        for (unsigned long child : suite.children) {
            test_unit const& tu = framework::get(child, unit_type_any);
            if (tu.type == unit_type_case) {
                new_case(tu.name).skipped = true;
            } else {
                m_path.push_back(tu.name);
                skip_below(static_cast<test_suite const&>(tu));
                m_path.pop_back();
            }
        }
    }

    std::string m_file_name;
    std::vector<junit_suite_record> m_suites;
    std::map<std::string, std::size_t> m_suite_index;
    std::vector<std::string> m_path;
    record_place m_current = no_record;
    record_place m_last = no_record;
    unsigned long m_current_id = 0;
};

junit_writer_t::record_place const junit_writer_t::no_record(static_cast<std::size_t>(-1),
                                                              static_cast<std::size_t>(-1));

junit_writer_t& s_junit_writer_impl() {
    static junit_writer_t the_inst;
    return the_inst;
}

struct junit_counts {
    unsigned long tests = 0, failures = 0, errors = 0, skipped = 0, elapsed = 0;

    void add(junit_case_record const& c) {
        ++tests;
        elapsed += c.elapsed;
        if (c.skipped)
            ++skipped;
        else if (!c.errors.empty())
            ++errors;
        else if (!c.failures.empty())
            ++failures;
    }
};

void write_seconds(std::ostream& os, unsigned long microseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%lu.%06lu", microseconds / 1000000ul,
                  microseconds % 1000000ul);
    os << text;
}

void write_counts(std::ostream& os, junit_counts const& n) {
    os << " tests=\"" << n.tests << "\" failures=\"" << n.failures << "\" errors=\"" << n.errors
       << "\" skipped=\"" << n.skipped << "\" time=\"";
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
    if (!c.skipped && c.failures.empty() && c.errors.empty()) {
        os << "/>\n";
        return;
    }
    os << ">\n";
    if (c.skipped)
        os << "      <skipped message=\"a dependency did not pass\"/>\n";
    if (!c.failures.empty())
        write_outcome(os, "failure", "check", c.failure_messages.front(), c.failures);
    if (!c.errors.empty())
        write_outcome(os, "error", "exception", c.errors.front(), c.errors);
    os << "    </testcase>\n";
}

void junit_writer_t::test_finish() {
    std::ofstream out(m_file_name.c_str(), std::ios::out | std::ios::trunc);
    if (!out) {
        std::cerr << "Ravix.Test: cannot write the JUnit file \"" << m_file_name
                  << "\": " << std::strerror(errno) << std::endl;
        return;
    }
    junit_counts total;
    for (junit_suite_record const& s : m_suites)
        for (junit_case_record const& c : s.cases)
            total.add(c);

    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"";
    print_escaped(out, framework::master_test_suite().name);
    out << '"';
    write_counts(out, total);
    out << ">\n";
    for (junit_suite_record const& s : m_suites) {
        junit_counts n;
        for (junit_case_record const& c : s.cases)
            n.add(c);
        out << "  <testsuite name=\"";
        print_escaped(out, s.path);
        out << '"';
        write_counts(out, n);
        out << ">\n";
        for (junit_case_record const& c : s.cases)
            write_case(out, s.path, c);
        out << "  </testsuite>\n";
    }
    out << "</testsuites>\n";
    out.flush();
    if (!out)
        std::cerr << "Ravix.Test: cannot write the JUnit file \"" << m_file_name << "\""
                  << std::endl;
}

} // namespace

namespace ut_detail {

void start_junit_writer(const_string file_name) {
    junit_writer_t& writer = s_junit_writer_impl();
    writer.open(file_name);
    framework::register_observer(writer);
    test_tools::tt_detail::install_failure_listener(&writer);
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
