// The XML log format, operation by operation, written to a string stream.
// Outside a run the current test case is the framework's stand-in,
// "(no test case)".
#include <ravix/test/output/compiler_log_formatter.hpp>
#include <ravix/test/output/xml_log_formatter.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

using namespace ravix::unit_test;

namespace {

// Drives the XML formatter by hand, without running any test, and compares the exact text that
// each group of calls writes. The calls follow the order a log would have: start before finish, a
// case nested in its suite, and an entry's values between its start and finish. The fixture holds
// the formatter and the stream, and each check drains the stream so that the next one sees only
// newer output.
void empty_body() {}

class xml_log_format : public testing::Test {
protected:
    // Returns the output since the previous call and empties the stream, so one test can make
    // several independent comparisons.
    std::string written() {
        std::string const s = out.str();
        out.str("");
        return s;
    }

    output::xml_log_formatter fmt;
    std::ostringstream out;
};

TEST_F(xml_log_format, encloses_the_log_in_one_element_without_the_count) {
    // The count of 3 must not show up in the output.
    fmt.log_start(out, 3);
    fmt.log_finish(out);
    EXPECT_EQ(written(), "<TestLog></TestLog>");
}

TEST_F(xml_log_format, writes_units_with_escaped_names) {
    test_case& tc = *new test_case("a<b", &empty_body);
    test_suite& ts = *new test_suite("s&'\"");
    fmt.test_unit_start(out, ts);
    fmt.test_unit_start(out, tc);
    fmt.test_unit_finish(out, tc, 0);
    fmt.test_unit_finish(out, ts, 0);
    EXPECT_EQ(written(), "<TestSuite name=\"s&amp;&apos;&quot;\"><TestCase name=\"a&lt;b\">"
                         "<TestingTime>0</TestingTime></TestCase></TestSuite>");

    // A finish without a start writes just its closing part, so the elapsed value can be checked
    // alone: 1500 appears unconverted. Suites get no TestingTime element.
    fmt.test_unit_finish(out, tc, 1500);
    EXPECT_EQ(written(), "<TestingTime>1500</TestingTime></TestCase>");
}

TEST_F(xml_log_format, writes_skipped_units_as_empty_elements) {
    fmt.test_unit_skipped(out, *new test_case("a<b", &empty_body));
    fmt.test_unit_skipped(out, *new test_suite("s"));
    EXPECT_EQ(written(), "<TestCase name=\"a&lt;b\" skipped=\"yes\"/>"
                         "<TestSuite name=\"s\" skipped=\"yes\"/>");
}

// One formatter serves all the rows in turn, so an element name remembered from one entry must not
// carry over into the next.
TEST_F(xml_log_format, writes_each_entry_type_as_its_element) {
    log_entry_data entry;
    entry.file_name = "a&b.cpp";
    entry.line_num = 12;
    struct {
        unit_test_log_formatter::log_entry_types type;
        char const* element;
    } const cases[] = {
        {unit_test_log_formatter::entry_info, "Info"},
        {unit_test_log_formatter::entry_message, "Message"},
        {unit_test_log_formatter::entry_warning, "Warning"},
        {unit_test_log_formatter::entry_error, "Error"},
        {unit_test_log_formatter::entry_fatal_error, "FatalError"},
    };
    for (auto const& c : cases) {
        fmt.log_entry_start(out, entry, c.type);
        // Two values in a row join into one text, each escaped on its own: "x>y" and " & z" become
        // "x&gt;y &amp; z".
        fmt.log_entry_value(out, "x>y");
        fmt.log_entry_value(out, " & z");
        fmt.log_entry_finish(out);
        EXPECT_EQ(written(), std::string("<") + c.element + " file=\"a&amp;b.cpp\" line=\"12\">" +
                                 "x&gt;y &amp; z</" + c.element + ">");
    }
}

// log_entry_finish is not told the type, so the formatter has to remember which element is open.
// With none open it must write nothing, or a stray closing tag would break the document. An
// unknown type opens no element, yet its text is kept.
TEST_F(xml_log_format, keeps_the_document_whole_for_an_unknown_entry_type_or_a_lone_finish) {
    fmt.log_entry_finish(out);
    fmt.log_entry_start(out, log_entry_data(),
                        static_cast<unit_test_log_formatter::log_entry_types>(5));
    fmt.log_entry_value(out, "text");
    fmt.log_entry_finish(out);
    EXPECT_EQ(written(), "text");
}

TEST_F(xml_log_format, writes_an_exception_with_and_without_a_checkpoint) {
    log_checkpoint_data checkpoint;
    // The checkpoint is still in its default state, so no LastCheckpoint element is written, and
    // an empty message leaves the Exception element empty.
    fmt.log_exception(out, checkpoint, "");
    EXPECT_EQ(written(), "<Exception name=\"(no test case)\"></Exception>");

    checkpoint.file_name = "t<test";
    checkpoint.line_num = 40;
    checkpoint.message = "step \"3\"";
    fmt.log_exception(out, checkpoint, "memory & access");
    EXPECT_EQ(written(), "<Exception name=\"(no test case)\">memory &amp; access"
                         "<LastCheckpoint file=\"t&lt;test\" line=\"40\">step &quot;3&quot;"
                         "</LastCheckpoint></Exception>");
}

TEST_F(xml_log_format, writes_the_build_information_of_the_plain_format_as_attributes) {
    fmt.log_build_info(out);
    // The match results point into this string, so it needs a name and must outlive them.
    std::string const xml = written();
    std::smatch m;
    // An assertion that ends the test on failure, because the checks below use the captured
    // groups.
    ASSERT_TRUE(std::regex_match(
        xml, m,
        std::regex("<BuildInfo platform=\"([^\"]+)\" compiler=\"([^\"]+)\" stl=\"([^\"]+)\" "
                   "ravix=\"([0-9.]+)\"/>")))
        << xml;

    // The same texts as the human-readable format; they hold nothing that
    // would need escaping, which this format does not do for them.
    std::ostringstream plain;
    output::compiler_log_formatter().log_build_info(plain);
    EXPECT_EQ(plain.str(), "Platform: " + m[1].str() + "\nCompiler: " + m[2].str() +
                               "\nSTL     : " + m[3].str() + "\nRavix   : " + m[4].str() + "\n");
    EXPECT_EQ(m[4].str(), RAVIX_EXPECTED_VERSION);
    // The fourth group is left out, since its pattern admits only digits and dots.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(m[i].str().find_first_of("&<>'\""), std::string::npos) << m[i].str();
}

} // namespace
