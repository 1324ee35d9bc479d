// The plain report format driven directly: entries of records a real run
// left, and the confirmation sentences.
#include <ravix/test/output/plain_report_formatter.hpp>

#include "results_run_fixture.hpp"

#include <sstream>
#include <string>

using namespace ravix::unit_test;

namespace {

// The inherited run() executes a suite and leaves its records. The helpers then have the formatter
// turn the record of one unit into text, without going through the reporter.
class plain_report_formatter_test : public results_run::fixture {
protected:
    // Makes a whole report about a single unit. Finish follows start directly, so a suite's entry
    // holds none of its children's entries.
    std::string entry(test_unit const& tu) {
        std::ostringstream os;
        formatter.results_report_start(os);
        formatter.test_unit_report_start(tu, os);
        formatter.test_unit_report_finish(tu, os);
        formatter.results_report_finish(os);
        return os.str();
    }

    // The confirmation needs no report around it, so it is called without the start and finish
    // calls used for an entry.
    std::string confirmation(test_unit const& tu) {
        std::ostringstream os;
        formatter.do_confirmation_report(tu, os);
        return os.str();
    }

    output::plain_report_formatter formatter;
    // A member: the reporter writes its saved formatting back into it when
    // the next stream is set after the test.
    std::ostringstream report_stream;
};

} // namespace

TEST_F(plain_report_formatter_test, a_unit_without_counts_gets_no_with_and_no_statistics) {
    test_suite* empty = new test_suite("empty");
    run(empty);
    EXPECT_EQ(entry(*empty), "\nTest suite \"empty\" passed\n\n");
}

TEST_F(plain_report_formatter_test, an_allowance_alone_is_a_line_without_out_of) {
    test_suite* allowed = new test_suite("allowed");
    // Set on the suite itself, which has no test case to bring an allowance. No failure against
    // one allowed still counts as passed, and the heading does not end in "with:".
    allowed->expected_failures = 1;
    run(allowed);
    EXPECT_EQ(entry(*allowed), "\nTest suite \"allowed\" passed\n  1 failure expected\n\n");
}

TEST_F(plain_report_formatter_test, a_test_case_entry_has_no_test_case_lines) {
    test_suite* s = new test_suite("s");
    // The entry expects 17 assertions for this body, one more than its name says. Adjust both
    // places together when the body changes.
    test_case* many = new test_case("many", &results_run::passes_sixteen_times);
    s->add(many);
    run(s);
    EXPECT_EQ(entry(*many),
              "\nTest case \"many\" passed with:\n  17 assertions out of 17 passed\n\n");
}

TEST_F(plain_report_formatter_test, confirmations_name_the_first_reason_that_applies) {
    test_suite* s = new test_suite("s");
    test_case* passing = new test_case("passing", &results_run::passes);
    test_case* aborted = new test_case("aborted", &results_run::aborts);
    test_case* x = new test_case("x", &results_run::fails_then_aborts);
    test_case* twice = new test_case("twice", &results_run::fails_twice);
    // Not added to s, so run(s) does not reach it and its confirmation is the one for a skipped
    // test case.
    test_case* not_run = new test_case("not_run", &results_run::passes);
    s->add(passing);
    s->add(aborted);
    // The second argument is the number of failures expected. The suite adds up its children: 3
    // and 1 expected give 4, while 1 failure in x and 2 in twice give 3 detected.
    s->add(x, 3);
    s->add(twice, 1);
    run(s);

    struct {
        // The row for aborted has no failure count to show, so it gets the general sentence; x
        // aborts too, but its counted failure comes first.
        test_unit const* unit;
        char const* expected;
    } const cases[] = {
        {passing, "*** No errors detected\n"},
        {not_run, "*** Test case skipped \n"},
        {aborted,
         "*** errors detected in test case \"aborted\"; see standard output for details\n"},
        {x, "*** 1 failure detected (3 failures expected) in test case \"x\"\n"},
        {twice, "*** 2 failures detected (1 failure expected) in test case \"twice\"\n"},
        {s, "*** 3 failures detected (4 failures expected) in test suite \"s\"\n"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(confirmation(*c.unit), c.expected) << c.unit->name;
}

TEST_F(plain_report_formatter_test, indentation_is_made_of_the_streams_fill_character) {
    test_suite* outer = new test_suite("outer");
    test_suite* inner = new test_suite("inner");
    outer->add(inner);
    inner->add(new test_case("t", &results_run::passes));
    run(outer);

    // Set before the stream is handed to the reporter. Each level of the tree indents by two fill
    // characters and the statistics by two more: the heading of t, two levels down, has four dots
    // and its assertion line six.
    report_stream.fill('.');
    results_reporter::set_stream(report_stream);
    // Unlike entry(), this goes through the reporter, which walks down from outer to inner and t
    // and so produces the nested levels.
    results_reporter::make_report(report_detailed, outer->id);
    EXPECT_EQ(report_stream.str(), "\nTest suite \"outer\" passed with:\n"
                                   "..2 assertions out of 2 passed\n"
                                   "..1 test case out of 1 passed\n\n"
                                   "..Test suite \"inner\" passed with:\n"
                                   "....2 assertions out of 2 passed\n"
                                   "....1 test case out of 1 passed\n\n"
                                   "....Test case \"t\" passed with:\n"
                                   "......2 assertions out of 2 passed\n\n");
}
