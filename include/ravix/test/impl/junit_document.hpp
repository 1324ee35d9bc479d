// The records of a JUnit file and the XML they are written as.
#ifndef RAVIX_TEST_IMPL_JUNIT_DOCUMENT_HPP
#define RAVIX_TEST_IMPL_JUNIT_DOCUMENT_HPP

#include <iosfwd>
#include <string>
#include <vector>

namespace ravix {
namespace unit_test {
namespace ut_detail {

struct junit_case_record {
    std::string name;
    unsigned long elapsed = 0;         // microseconds of wall-clock time
    std::vector<std::string> failures; // "file:line: message"
    std::string first_failure_message;
    std::vector<std::string> errors;
    char const* skip_reason = nullptr; // set when the test case did not run
};

struct junit_suite_record {
    std::string path; // the classname
    std::vector<junit_case_record> cases;
};

// The dotted path of suite names; a "." or "\" within a name is written
// "\." or "\\", so a suite "a.b" and a suite "a" holding "b" stay apart.
std::string junit_classname(std::vector<std::string> const& suite_names);

// Name and value pairs written at the start of every testsuite element.
typedef std::vector<std::pair<std::string, std::string>> junit_properties;

// The document's start and its closing tail, between which whole testsuite
// elements may be added one after another.
std::string junit_document_head(std::string const& root_name);
std::string junit_document_tail();

// One testsuite element holding a single test case, as the in-progress file
// gets it when the test case ends; os is given the classic locale.
void write_junit_single_case_suite(std::ostream& os, std::string const& path,
                                   junit_case_record const& c, junit_properties const& properties);

// The whole document: a root with the run's totals and one testsuite per
// suite that directly holds test cases.
std::string junit_document(std::string const& root_name,
                           std::vector<junit_suite_record> const& suites,
                           junit_properties const& properties);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
