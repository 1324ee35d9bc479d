// The results reporter's settings: level, stream state and format, and
// which of them one report may change.
#include <ravix/test/results_reporter.hpp>

#include <ravix/test/output/plain_report_formatter.hpp>
#include <ravix/test/output/xml_report_formatter.hpp>

#include "results_run_fixture.hpp"

#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace ravix::unit_test;

namespace {

// Runs one small suite for real, then requests reports on it and compares their text while level,
// stream and format change. report() empties the stream first, so its result holds a single
// report, and without an argument it passes report_invalid, which keeps the level in force. The
// reporter's settings are global and outlast a test; the inherited TearDown puts them back while
// the stream members are still alive.
class results_reporter_test : public results_run::fixture {
protected:
    void SetUp() override {
        // Must come before the run: it registers the results collector, without which no records
        // would be there to report.
        results_run::fixture::SetUp();
        suite = new test_suite("s");
        suite->add(new test_case("many", &results_run::passes_sixteen_times));
        run(suite);
        results_reporter::set_stream(out);
    }

    std::string report(report_level l = report_invalid) {
        out.str("");
        results_reporter::make_report(l, suite->id);
        return out.str();
    }

    // Members, not locals: setting the next stream writes the saved
    // formatting back into the previous one, which must still be alive.
    std::ostringstream out;
    std::ostringstream other;
    test_suite* suite = nullptr;
};

char const s_confirm[] = "\n*** No errors detected\n";
// The count is 17, one more than the sixteen assertions the body makes. It also tells the number
// bases apart, as 17 is written 11 in hexadecimal.
char const s_short[] = "\nTest suite \"s\" passed with:\n"
                       "  17 assertions out of 17 passed\n"
                       "  1 test case out of 1 passed\n\n";
char const s_detailed[] = "\nTest suite \"s\" passed with:\n"
                          "  17 assertions out of 17 passed\n"
                          "  1 test case out of 1 passed\n\n"
                          "  Test case \"many\" passed with:\n"
                          "    17 assertions out of 17 passed\n\n";

// Counts its own destruction, to show which format the reporter keeps.
struct counting_format : output::plain_report_formatter {
    explicit counting_format(int& destroyed) : m_destroyed(destroyed) {}
    ~counting_format() override { ++m_destroyed; }
    // A reference to the test's own counter, which can still be read once the format object is
    // gone.
    int& m_destroyed;
};

} // namespace

TEST_F(results_reporter_test, the_confirmation_is_the_level_in_force_by_default) {
    EXPECT_EQ(report(), s_confirm);
}

TEST_F(results_reporter_test, an_invalid_level_leaves_the_level_in_force) {
    results_reporter::set_level(report_short);
    // Ignored, so the short level set just before stays; falling back to the default would give
    // the confirmation text.
    results_reporter::set_level(report_invalid);
    EXPECT_EQ(report(), s_short);
}

TEST_F(results_reporter_test, a_level_given_to_one_report_lasts_only_for_that_report) {
    EXPECT_EQ(report(report_detailed), s_detailed);
    EXPECT_EQ(report(report_short), s_short);
    EXPECT_EQ(report(), s_confirm);
}

TEST_F(results_reporter_test, a_report_that_fails_still_puts_the_level_back) {
    // No unit has this id, so the report throws after it was asked for another level. The next
    // report shows that the exception did not leave the detailed level behind.
    EXPECT_THROW(results_reporter::make_report(report_detailed, 0x7FFFFFFFul), std::logic_error);
    EXPECT_EQ(report(), s_confirm);
}

TEST_F(results_reporter_test, no_report_writes_nothing_not_even_the_opening_of_the_format) {
    // XML is the telling case: its enclosing element would show up even if no result were written
    // inside it.
    for (output_format of : {output_hrf, output_xml}) {
        results_reporter::set_format(of);
        EXPECT_EQ(report(report_none), "") << of;
        results_reporter::set_level(report_none);
        EXPECT_EQ(report(), "") << of;
        results_reporter::set_level(report_confirm);
    }
}

TEST_F(results_reporter_test, formatting_found_when_the_stream_is_set_is_used_for_every_report) {
    // Set before the stream is handed over, so it becomes part of the formatting saved for
    // reports, and 17 assertions read as 11.
    other << std::hex;
    results_reporter::set_stream(other);
    results_reporter::make_report(report_short, suite->id);
    EXPECT_NE(other.str().find("  11 assertions out of 11 passed\n"), std::string::npos)
        << other.str();
}

// Test code's formatting of the stream changes no report and outlives it.
TEST_F(results_reporter_test, formatting_changed_after_the_stream_was_set_is_kept_out_of_reports) {
    // The reverse order: the stream was handed over in SetUp, so the report uses the formatting
    // saved then and stays decimal. The width is the hardest to keep, since ordinary formatted
    // output resets it to zero.
    out << std::hex << std::setprecision(2) << std::setw(12);
    EXPECT_EQ(report(report_short), s_short);
    EXPECT_EQ(out.flags() & std::ios_base::basefield, std::ios_base::hex);
    EXPECT_EQ(out.precision(), 2);
    EXPECT_EQ(out.width(), 12);
}

TEST_F(results_reporter_test, setting_another_stream_gives_the_previous_one_its_formatting_back) {
    out << std::hex;
    // The stream was decimal when SetUp handed it over, and that saved state overwrites the
    // hexadecimal set since.
    results_reporter::set_stream(other);
    EXPECT_EQ(out.flags() & std::ios_base::basefield, std::ios_base::dec);
}

TEST_F(results_reporter_test, setting_the_same_stream_again_keeps_and_installs_its_formatting) {
    out << std::hex;
    // With the same stream nothing is written back; its current formatting replaces the saved one,
    // so hexadecimal now holds for reports too.
    results_reporter::set_stream(out);
    EXPECT_EQ(out.flags() & std::ios_base::basefield, std::ios_base::hex);
    EXPECT_NE(report(report_short).find("  11 assertions out of 11 passed\n"), std::string::npos);
}

TEST_F(results_reporter_test, a_null_or_unknown_format_keeps_the_format_in_force) {
    results_reporter::set_format(output_xml);
    // The cast selects the overload that takes a format object, as a bare nullptr would not show
    // which one is meant.
    results_reporter::set_format(static_cast<results_reporter::format*>(nullptr));
    results_reporter::set_format(static_cast<output_format>(7));
    std::string const xml = report();
    EXPECT_EQ(xml.compare(0, 12, "<TestResult>"), 0) << xml;
}

TEST_F(results_reporter_test, a_new_format_replaces_and_destroys_the_previous_one) {
    int destroyed = 0;
    counting_format* first = new counting_format(destroyed);
    results_reporter::set_format(first);
    // Setting the format already in use must not destroy it, or the report below would go through
    // a deleted object.
    results_reporter::set_format(first);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(report(), s_confirm);
    // The reporter owns the format it was given and destroys it on replacement, which is why the
    // test never deletes first.
    results_reporter::set_format(output_xml);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(results_reporter_test, the_xml_format_never_closes_an_element_in_its_opening_tag) {
    results_reporter::set_format(output_xml);
    // The test case has nothing inside it and still gets a separate closing tag.
    EXPECT_EQ(report(report_detailed),
              "<TestResult><TestSuite name=\"s\" result=\"passed\" assertions_passed=\"17\" "
              "assertions_failed=\"0\" expected_failures=\"0\" test_cases_passed=\"1\" "
              "test_cases_failed=\"0\" test_cases_skipped=\"0\"><TestCase name=\"many\" "
              "result=\"passed\" assertions_passed=\"17\" assertions_failed=\"0\" "
              "expected_failures=\"0\"></TestCase></TestSuite></TestResult>");
}
