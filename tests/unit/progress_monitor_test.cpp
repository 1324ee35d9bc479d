// The progress bar, driven through its observer operations onto a string
// stream: the header, where the marks fall, and when the bar ends.
#include <ravix/test/progress_monitor.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace ravix::unit_test;

namespace {

// Drives the global progress monitor by calling its observer operations by hand and comparing what
// each event adds to a string stream. A test starts a run with an expected number of test cases,
// which writes this header, then finishes or skips units until the bar closes with a line end. A
// full bar has 51 marks, the width of the outline: one column for 0% and five for each further ten
// percent. As every test uses the same monitor, the fixture gives it a stream before each test and
// takes that stream away afterwards.
std::string const s_header = "\n"
                             "0%   10   20   30   40   50   60   70   80   90   100%\n"
                             "|----|----|----|----|----|----|----|----|----|----|\n";

std::string marks(std::size_t n) { return std::string(n, '*'); }

void empty_body() {}

// Units register themselves with the framework, which owns and deletes them.
test_case& a_case() {
    // One test case serves every call: the bar counts finish events, not distinct units, so the
    // same one may finish 200 times in a run.
    static test_case* tc = new test_case("one", &empty_body);
    return *tc;
}

test_suite& suite_of(unsigned n) {
    test_suite* ts = new test_suite("five");
    for (unsigned i = 0; i < n; ++i)
        ts->add(new test_case("member", &empty_body));
    return *ts;
}

class progress_bar : public testing::Test {
protected:
    void SetUp() override { monitor.set_stream(out); }

    // The bar outlives the test: leave it drawing on a stream that stays.
    void TearDown() override {
        // Static, because the monitor still refers to it after the fixture and its own stream are
        // gone.
        static std::ostringstream s_sink;
        monitor.set_stream(s_sink);
        // A new stream is taken up only when a run starts, so set_stream alone would leave the bar
        // on the stream about to be destroyed.
        monitor.test_start(0);
    }

    // What the last event added to the stream.
    std::string drawn() {
        // Each call consumes what it returns by moving seen to the end, so calling it twice
        // without an event between gives an empty string the second time.
        std::string const all = out.str();
        std::string const added = all.substr(seen);
        seen = all.size();
        return added;
    }

    // Consumes the header, so the next drawn() begins with the marks. A failing ASSERT here leaves
    // only this helper, not the test that called it.
    void start(unsigned long n) {
        monitor.test_start(n);
        ASSERT_EQ(drawn(), s_header);
    }

    std::string finish_case() {
        monitor.test_unit_finish(a_case(), 0);
        return drawn();
    }

    progress_monitor_t& monitor = progress_monitor;
    std::ostringstream out;
    std::size_t seen = 0;
};

} // namespace

TEST_F(progress_bar, one_test_case_draws_the_whole_bar_and_a_line_end) {
    start(1);
    EXPECT_EQ(finish_case(), marks(51) + "\n");
}

TEST_F(progress_bar, three_test_cases_draw_16_then_17_then_18_marks) {
    start(3);
    // One of three is 50 / 3, cut to 16 marks; two of three is 100 / 3, cut to 33, so 17 are
    // added; the last event fills up to 51 with 18.
    EXPECT_EQ(finish_case(), marks(16));
    EXPECT_EQ(finish_case(), marks(17));
    EXPECT_EQ(finish_case(), marks(18) + "\n");
    monitor.test_finish();
    EXPECT_EQ(drawn(), "");
}

TEST_F(progress_bar, two_hundred_test_cases_mark_the_first_and_every_fourth) {
    start(200);
    // The first case draws one mark and each further mark takes four cases, so 1 + 50 = 51 marks
    // are spread over the 200 events.
    for (int i = 1; i <= 200; ++i) {
        // In double precision 29 / 50.0 * 200 is 115.99999999999999: the
        // thirtieth mark comes one test case early.
        bool const mark = i == 1 || i == 115 || (i % 4 == 0 && i != 116);
        std::string const expected = std::string(mark ? "*" : "") + (i == 200 ? "\n" : "");
        ASSERT_EQ(finish_case(), expected) << "test case " << i;
    }
}

TEST_F(progress_bar, a_skipped_suite_advances_by_its_test_cases) {
    start(10);
    // Five of ten cases are accounted for at once, which is half of the 50 steps.
    monitor.test_unit_skipped(suite_of(5));
    EXPECT_EQ(drawn(), marks(25));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(finish_case(), marks(5));
    EXPECT_EQ(finish_case(), marks(6) + "\n");
}

TEST_F(progress_bar, a_skipped_test_case_advances_by_one) {
    start(2);
    monitor.test_unit_skipped(a_case());
    EXPECT_EQ(drawn(), marks(25));
    EXPECT_EQ(finish_case(), marks(26) + "\n");
}

TEST_F(progress_bar, a_finishing_suite_and_other_events_draw_nothing) {
    start(3);
    test_suite& ts = suite_of(2);
    monitor.test_unit_start(ts);
    // The members report their own finishes, so advancing for the suite as well would count them
    // twice.
    monitor.test_unit_finish(ts, 0);
    monitor.test_unit_start(a_case());
    monitor.assertion_result(false);
    monitor.test_unit_aborted(a_case());
    monitor.test_finish();
    EXPECT_EQ(drawn(), "");
}

TEST_F(progress_bar, an_empty_run_writes_the_header_alone_and_counts_one_as_all) {
    start(0);
    monitor.test_finish();
    EXPECT_EQ(drawn(), "");
    EXPECT_EQ(finish_case(), marks(51) + "\n");
}

TEST_F(progress_bar, an_aborted_run_completes_the_bar_once) {
    // The abort draws what is left of 51. After one of three cases, 16 marks exist and 35 follow;
    // after 5 of 200, cases 1 and 4 have drawn two, so 49 follow; after 199, one is left.
    struct {
        unsigned long expected;
        int finished_before;
        std::string at_abort;
    } const cases[] = {
        {3, 0, marks(51) + "\n"},
        {3, 1, marks(35) + "\n"},
        {200, 5, marks(49) + "\n"},
        {200, 199, marks(1) + "\n"},
    };
    for (auto const& c : cases) {
        start(c.expected);
        for (int i = 0; i < c.finished_before; ++i)
            finish_case();
        monitor.test_aborted();
        EXPECT_EQ(drawn(), c.at_abort) << c.expected << " after " << c.finished_before;
        // The aborted test case itself finishes after the abort.
        EXPECT_EQ(finish_case(), "");
        monitor.test_aborted();
        EXPECT_EQ(drawn(), "");
    }
}

TEST_F(progress_bar, counts_past_the_expected_total_never_draw_past_the_outline) {
    start(2);
    EXPECT_EQ(finish_case(), marks(25));
    // The count jumps from 1 to 4 and is never equal to the expected 2, so the end has to be
    // recognized when the total is reached or passed.
    monitor.test_unit_skipped(suite_of(3));
    EXPECT_EQ(drawn(), marks(26) + "\n");
    EXPECT_EQ(finish_case(), "");

    start(1);
    EXPECT_EQ(finish_case(), marks(51) + "\n");
    EXPECT_EQ(finish_case(), "");
}

TEST_F(progress_bar, each_run_starts_a_fresh_bar) {
    start(3);
    finish_case();
    start(1);
    EXPECT_EQ(finish_case(), marks(51) + "\n");
}

TEST_F(progress_bar, a_new_stream_is_used_from_the_next_run_on) {
    start(2);
    std::ostringstream other;
    // Changed in the middle of a run: the bar in progress stays on the old stream, and the new one
    // receives nothing before the next test_start.
    monitor.set_stream(other);
    EXPECT_EQ(finish_case(), marks(25));
    EXPECT_EQ(other.str(), "");

    monitor.test_start(1);
    monitor.test_unit_finish(a_case(), 0);
    EXPECT_EQ(other.str(), s_header + marks(51) + "\n");
    EXPECT_EQ(drawn(), "");
    monitor.set_stream(out);
}

TEST_F(progress_bar, draws_unstretched_by_a_width_test_code_left_and_gives_it_back) {
    start(2);
    out.fill('.');
    // A width normally pads the next formatted output and is then reset to zero. Finding 7
    // afterwards, and no dots among the marks, shows that it was set aside while drawing and put
    // back.
    out.width(7);
    out << std::hex;
    EXPECT_EQ(finish_case(), marks(25));
    EXPECT_EQ(out.width(), 7);
    EXPECT_EQ(out.flags() & std::ios_base::basefield, std::ios_base::hex);
    EXPECT_EQ(finish_case(), marks(26) + "\n");
    EXPECT_EQ(out.width(), 7);
}
