// The log manager's entry state machine, configuration and observer events,
// seen through a formatter that writes one line per call it receives.
#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/output/compiler_log_formatter.hpp>
#include <ravix/test/unit_test_log.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

using namespace ravix::unit_test;

namespace {

// Turns each call into one line of text in the stream the log passes, so comparing text checks
// which calls came, in which order and with which arguments.
struct recording_formatter : unit_test_log_formatter {
    // The optional counter lets a test see when the log destroys the formatter. It must outlive
    // the formatter, so tests that count into a local variable replace the formatter before they
    // return.
    explicit recording_formatter(int* deletions = nullptr) : m_deletions(deletions) {}
    ~recording_formatter() override {
        if (m_deletions)
            ++*m_deletions;
    }

    void log_start(std::ostream& os, unsigned long n) override { os << "log_start " << n << "\n"; }
    void log_finish(std::ostream& os) override { os << "log_finish\n"; }
    void log_build_info(std::ostream& os) override { os << "build_info\n"; }
    void test_unit_start(std::ostream& os, test_unit const& tu) override {
        os << "unit_start " << tu.name << "\n";
    }
    void test_unit_finish(std::ostream& os, test_unit const& tu, unsigned long elapsed) override {
        os << "unit_finish " << tu.name << " " << elapsed << "\n";
    }
    void test_unit_skipped(std::ostream& os, test_unit const& tu) override {
        os << "unit_skipped " << tu.name << "\n";
    }
    // The checkpoint is shown as [file:line:message]; "[:0:]" in the expected texts therefore
    // means that none is recorded.
    void log_exception(std::ostream& os, log_checkpoint_data const& cp,
                       const_string explanation) override {
        os << "exception [" << cp.file_name << ":" << cp.line_num << ":" << cp.message << "] "
           << explanation << "\n";
    }
    // Level and type are printed as numbers: "level 4 type 3" is what a log_error entry gives.
    void log_entry_start(std::ostream& os, log_entry_data const& entry,
                         log_entry_types type) override {
        os << "start " << entry.file_name << ":" << entry.line_num << " level " << entry.level
           << " type " << type << "\n";
    }
    void log_entry_value(std::ostream& os, const_string value) override {
        os << "value " << value << "\n";
    }
    void log_entry_finish(std::ostream& os) override { os << "finish\n"; }

    int* m_deletions;
};

void empty_body() {}

// The unit events need a test case for its name; its body is not run here.
test_case& a_test_case(char const* name) { return *new test_case(name, &empty_body); }

// Installs the recording formatter and a string stream, and puts the log's
// defaults back afterwards, so no state leaks into other tests.
class log_state_machine : public testing::Test {
protected:
    // An entry left open has to be closed first, as the log ignores a new stream or threshold
    // while one is open. The log takes ownership of the formatter, and the empty checkpoint
    // replaces whatever an earlier test recorded.
    void SetUp() override {
        unit_test_log << log::end();
        unit_test_log.set_stream(out);
        unit_test_log.set_formatter(new recording_formatter);
        unit_test_log.set_threshold_level(log_error);
        unit_test_log << log::checkpoint("");
    }
    // Closes the entry first for the same reason as SetUp. The stream must change back here
    // because out is a member of the fixture and is destroyed with it, while the log lives on.
    void TearDown() override {
        unit_test_log << log::end() << log::checkpoint("");
        unit_test_log.set_threshold_level(log_error);
        unit_test_log.set_formatter(new output::compiler_log_formatter);
        unit_test_log.set_stream(std::cout);
    }
    // Hands over the text and empties the stream, so each expectation covers just the calls made
    // since the previous one.
    std::string calls() {
        std::string const s = out.str();
        out.str("");
        return s;
    }

    std::ostringstream out;
};

TEST_F(log_state_machine, writes_pieces_at_or_above_the_threshold_only) {
    // log_warning is level 3 and the threshold log_error is 4, so the formatter gets no call at
    // all, not even a start or a finish.
    unit_test_log << log::begin() << log::file("t.cpp") << log::line(7) << log_warning << "w"
                  << log::end();
    EXPECT_EQ(calls(), "");

    // The entry is left open on purpose: start and value are written with the piece itself, while
    // finish waits for log::end.
    unit_test_log << log::begin() << log::file("t.cpp") << log::line(8) << log_error << "e";
    EXPECT_EQ(calls(), "start t.cpp:8 level 4 type 3\nvalue e\n");
    unit_test_log << log::end();
    EXPECT_EQ(calls(), "finish\n");
}

TEST_F(log_state_machine, maps_each_level_to_its_entry_type) {
    // Levels 4, 5 and 6 share entry type 3, so a formatter can tell them apart only by the level
    // in the entry data.
    struct {
        log_level level;
        char const* expected;
    } const cases[] = {
        {log_success, "start :0 level 0 type 0\nvalue x\nfinish\n"},
        {log_message, "start :0 level 2 type 1\nvalue x\nfinish\n"},
        {log_warning, "start :0 level 3 type 2\nvalue x\nfinish\n"},
        {log_error, "start :0 level 4 type 3\nvalue x\nfinish\n"},
        {log_cpp_exception, "start :0 level 5 type 3\nvalue x\nfinish\n"},
        {log_system_error, "start :0 level 6 type 3\nvalue x\nfinish\n"},
        {log_fatal_error, "start :0 level 7 type 4\nvalue x\nfinish\n"},
        // No entry type: nothing reaches the formatter.
        {log_test_suite, ""},
        {log_nothing, ""},
        {log_invalid, ""},
    };
    // With the threshold at level 0, log_test_suite and log_nothing are silent because they have
    // no entry type and not because they are filtered out.
    unit_test_log.set_threshold_level(log_success);
    for (auto const& c : cases) {
        unit_test_log << log::begin() << c.level << "x" << log::end();
        EXPECT_EQ(calls(), c.expected) << "level " << c.level;
    }
}

TEST_F(log_state_machine, starts_an_entry_once_and_ignores_empty_pieces) {
    // The start is written once, with "a"; the empty pieces before and after it add neither a
    // start nor a value line.
    unit_test_log << log::begin() << log_error << ""
                  << "a"
                  << ""
                  << "b" << log::end();
    EXPECT_EQ(calls(), "start :0 level 4 type 3\nvalue a\nvalue b\nfinish\n");
}

// A failure with no text must still show where it happened; a passing check
// or a message with no text has nothing to show.
TEST_F(log_state_machine, an_empty_piece_alone_opens_only_a_failure_entry) {
    // The line runs between log_message and log_warning: from level 3 up an empty piece opens the
    // entry, so that its file and line are shown.
    struct {
        log_level level;
        char const* expected;
    } const cases[] = {
        {log_success, ""},
        {log_message, ""},
        {log_warning, "start f:9 level 3 type 2\nfinish\n"},
        {log_error, "start f:9 level 4 type 3\nfinish\n"},
        {log_cpp_exception, "start f:9 level 5 type 3\nfinish\n"},
        {log_system_error, "start f:9 level 6 type 3\nfinish\n"},
        {log_fatal_error, "start f:9 level 7 type 4\nfinish\n"},
        {log_nothing, ""},
    };
    unit_test_log.set_threshold_level(log_success);
    for (auto const& c : cases) {
        // Two empty pieces follow, yet a single start is expected, since the first has already
        // opened the entry.
        unit_test_log << log::begin() << log::file("f") << log::line(9) << c.level << ""
                      << "" << log::end();
        EXPECT_EQ(calls(), c.expected) << "level " << c.level;
    }
    // Below the threshold a failure with no text is dropped like any entry.
    unit_test_log.set_threshold_level(log_error);
    unit_test_log << log::begin() << log_warning << "" << log::end();
    EXPECT_EQ(calls(), "");
}

TEST_F(log_state_machine, begin_closes_the_open_entry_and_resets_its_data) {
    // If level, file or line outlived log::begin, "b" would appear as a second error at f:3.
    unit_test_log << log::begin() << log::file("f") << log::line(3) << log_error << "a"
                  << log::begin() << "b";
    // The second piece has level log_nothing, which has no entry type.
    EXPECT_EQ(calls(), "start f:3 level 4 type 3\nvalue a\nfinish\n");
    // The second entry never reached the formatter, so closing it must not write a finish.
    unit_test_log << log::end();
    EXPECT_EQ(calls(), "");
}

TEST_F(log_state_machine, end_without_an_open_entry_calls_nothing) {
    // Neither a stray end nor an entry begun and closed without a piece may produce a finish.
    unit_test_log << log::end() << log::begin() << log::end() << log::end();
    EXPECT_EQ(calls(), "");
    // The second end finds the entry closed and adds no second finish.
    unit_test_log << log::begin() << log_error << "a" << log::end() << log::end();
    EXPECT_EQ(calls(), "start :0 level 4 type 3\nvalue a\nfinish\n");
}

TEST_F(log_state_machine, level_call_closes_its_entry_at_the_end_of_the_full_expression) {
    // The location is set in a statement of its own and is still in force for the level call that
    // follows.
    unit_test_log << log::begin() << log::file("f") << log::line(5);
    // Filled on the right of the comma operator, inside the same full expression. The temporary
    // that unit_test_log(log_error) returns is still alive then, so finish is missing here and
    // present in the text read afterwards.
    std::string during;
    (unit_test_log(log_error) << "a"
                              << "b",
     during = out.str());
    EXPECT_EQ(during, "start f:5 level 4 type 3\nvalue a\nvalue b\n");
    EXPECT_EQ(calls(), "start f:5 level 4 type 3\nvalue a\nvalue b\nfinish\n");

    // Below the threshold the whole chain writes nothing.
    unit_test_log(log_warning) << "a"
                               << "b";
    EXPECT_EQ(calls(), "");
}

TEST_F(log_state_machine, replaces_backslashes_in_file_names) {
    // The literal is a\b\c; the formatter must receive it with forward slashes, so one expected
    // text fits every platform.
    unit_test_log << log::begin() << log::file("a\\b\\c") << log::line(1) << log_error << "x"
                  << log::end();
    EXPECT_EQ(calls(), "start a/b/c:1 level 4 type 3\nvalue x\nfinish\n");
    EXPECT_EQ(unit_test_log_t::set_unix_slash('\\'), '/');
    EXPECT_EQ(unit_test_log_t::set_unix_slash('a'), 'a');
}

// Changing stream, threshold or format halfway would split an entry between two outputs. The log
// drops such calls silently, and they do not take effect later either.
TEST_F(log_state_machine, ignores_configuration_while_an_entry_is_open) {
    std::ostringstream other;
    int deletions = 0;
    unit_test_log << log::begin() << log_error << "a";
    unit_test_log.set_stream(other);
    unit_test_log.set_threshold_level(log_fatal_error);
    unit_test_log.set_format(output_xml);
    unit_test_log << "b" << log::end();
    // Shows that all three calls were ignored: "b" is still in out, passed at log_error although
    // log_fatal_error was asked for, and was written by the recording formatter.
    EXPECT_EQ(calls(), "start :0 level 4 type 3\nvalue a\nvalue b\nfinish\n");

    // Closed again: every call takes effect.
    unit_test_log.set_formatter(new recording_formatter(&deletions));
    unit_test_log.set_threshold_level(log_fatal_error);
    unit_test_log.set_stream(other);
    // The level can change within one entry. "dropped" is level 4 under a threshold of 7 and opens
    // nothing, so the entry starts with "kept" and carries level 7.
    unit_test_log << log::begin() << log_error << "dropped" << log_fatal_error << "kept"
                  << log::end();
    EXPECT_EQ(other.str(), "start :0 level 7 type 4\nvalue kept\nfinish\n");
    // Choosing a format installs another formatter, and the log deletes the one it replaces.
    unit_test_log.set_format(output_hrf);
    EXPECT_EQ(deletions, 1);
    unit_test_log.set_stream(out); // before `other` goes away
}

TEST_F(log_state_machine, threshold_ignores_the_invalid_level) {
    // The threshold must stay at log_error, so the warning is still dropped.
    unit_test_log.set_threshold_level(log_invalid);
    unit_test_log << log::begin() << log_warning << "w" << log::end();
    EXPECT_EQ(calls(), "");

    unit_test_log.set_threshold_level(log_success);
    // The same from the other end: log_success stays in force, so both the unit event and the
    // passing entry below appear.
    unit_test_log.set_threshold_level(log_invalid);
    test_case& tc = a_test_case("t");
    unit_test_log.test_unit_start(tc);
    unit_test_log << log::begin() << log_success << "passed" << log::end();
    EXPECT_EQ(calls(), "unit_start t\nstart :0 level 0 type 0\nvalue passed\nfinish\n");
}

TEST_F(log_state_machine, unit_events_show_only_at_test_suite_level_or_below) {
    test_case& tc = a_test_case("t");
    // log_message, level 2, is the first threshold above log_test_suite, so together with the
    // second half this pins down the exact limit.
    for (log_level threshold : {log_message, log_error, log_nothing}) {
        unit_test_log.set_threshold_level(threshold);
        unit_test_log.test_unit_start(tc);
        unit_test_log.test_unit_finish(tc, 10);
        unit_test_log.test_unit_skipped(tc);
        EXPECT_EQ(calls(), "") << "threshold " << threshold;
    }
    // The limit is inclusive: at log_test_suite itself the events are shown, and the elapsed time
    // reaches the formatter unchanged.
    unit_test_log.set_threshold_level(log_test_suite);
    unit_test_log.test_unit_start(tc);
    unit_test_log.test_unit_finish(tc, 10);
    unit_test_log.test_unit_skipped(tc);
    EXPECT_EQ(calls(), "unit_start t\nunit_finish t 10\nunit_skipped t\n");
}

// Each event finds an entry open, and the expected text has that entry's finish before the event's
// own line. Without this order the event would land in the middle of the entry.
TEST_F(log_state_machine, unit_events_and_exceptions_close_the_open_entry_first) {
    test_case& tc = a_test_case("t");
    // At the default log_error the three unit events would not be written, and their order could
    // not be seen.
    unit_test_log.set_threshold_level(log_success);
    unit_test_log << log::begin() << log_error << "a";
    unit_test_log.test_unit_start(tc);
    unit_test_log << log::begin() << log_error << "b";
    unit_test_log.test_unit_finish(tc, 0);
    unit_test_log << log::begin() << log_error << "c";
    unit_test_log.test_unit_skipped(tc);
    unit_test_log << log::begin() << log_error << "d";
    unit_test_log.exception_caught(
        ravix::execution_exception(ravix::execution_exception::system_failure, "boom"));
    // The exception has already closed the entry, so this end adds nothing.
    unit_test_log << log::end();
    EXPECT_EQ(calls(), "start :0 level 4 type 3\nvalue a\nfinish\nunit_start t\n"
                       "start :0 level 4 type 3\nvalue b\nfinish\nunit_finish t 0\n"
                       "start :0 level 4 type 3\nvalue c\nfinish\nunit_skipped t\n"
                       "start :0 level 4 type 3\nvalue d\nfinish\nexception [:0:] boom\n");
}

TEST_F(log_state_machine, logs_an_exception_when_its_level_reaches_the_threshold) {
    using ravix::execution_exception;
    // The error codes fall in pairs onto levels 5, 6 and 7, and the level decides whether the
    // exception is written.
    struct {
        execution_exception::error_code code;
        log_level level;
    } const cases[] = {
        {execution_exception::user_failure, log_cpp_exception},
        {execution_exception::cpp_exception_failure, log_cpp_exception},
        {execution_exception::system_failure, log_system_error},
        {execution_exception::timeout_failure, log_system_error},
        {execution_exception::user_fatal_failure, log_fatal_error},
        {execution_exception::system_fatal_failure, log_fatal_error},
    };
    for (auto const& c : cases) {
        execution_exception const ex(c.code, "what");
        unit_test_log.set_threshold_level(c.level);
        unit_test_log.exception_caught(ex);
        EXPECT_EQ(calls(), "exception [:0:] what\n") << "code " << c.code;
        // One step above its own level the same exception is silent. For log_fatal_error this is
        // 8, past the highest level that has an entry type.
        unit_test_log.set_threshold_level(static_cast<log_level>(c.level + 1));
        unit_test_log.exception_caught(ex);
        EXPECT_EQ(calls(), "") << "code " << c.code;
    }
}

TEST_F(log_state_machine, records_a_checkpoint_without_writing_anything) {
    // The checkpoint takes the file and line given before it in the chain; no log::begin is
    // needed.
    unit_test_log << log::file("t_test") << log::line(12) << log::checkpoint("step 3");
    EXPECT_EQ(calls(), "");
    // Recording a checkpoint opens no entry: configuration still works.
    unit_test_log.set_threshold_level(log_cpp_exception);
    unit_test_log.exception_caught(
        ravix::execution_exception(ravix::execution_exception::cpp_exception_failure, "e"));
    EXPECT_EQ(calls(), "exception [t_test:12:step 3] e\n");

    // The collector records one too and closes its entry at the end.
    unit_test_log << log::begin() << log::file("u_test") << log::line(4);
    unit_test_log(log_error) << log::checkpoint("step 4");
    unit_test_log.exception_caught(
        ravix::execution_exception(ravix::execution_exception::cpp_exception_failure, "f"));
    EXPECT_EQ(calls(), "exception [u_test:4:step 4] f\n");
}

TEST_F(log_state_machine, finishing_a_unit_clears_the_checkpoint_only_when_units_are_shown) {
    ravix::execution_exception const ex(ravix::execution_exception::cpp_exception_failure, "e");
    test_case& tc = a_test_case("t");

    unit_test_log << log::file("t_test") << log::line(40) << log::checkpoint("kept");
    // A finish that is not shown leaves the checkpoint alone, so a later exception can still name
    // the last known place.
    unit_test_log.test_unit_finish(tc, 0); // threshold log_error: not shown
    unit_test_log.exception_caught(ex);
    EXPECT_EQ(calls(), "exception [t_test:40:kept] e\n");

    unit_test_log.set_threshold_level(log_success);
    // At log_success the finish is shown and clears the checkpoint, and the same exception then
    // reports "[:0:]".
    unit_test_log.test_unit_finish(tc, 0);
    unit_test_log.exception_caught(ex);
    EXPECT_EQ(calls(), "unit_finish t 0\nexception [:0:] e\n");
}

TEST_F(log_state_machine, typeless_entry_is_open_but_reaches_the_formatter_not_at_all) {
    unit_test_log.set_threshold_level(log_success);
    // The first piece opens the entry; no level has been set (log_nothing).
    unit_test_log << log::begin() << log::file("f") << "a" << log_error << "b";
    std::ostringstream other;
    unit_test_log.set_stream(other); // ignored: the entry is open
    unit_test_log << "c" << log::end();
    EXPECT_EQ(calls(), "");

    // A level without an entry type behaves like no level at all, for each piece of the entry.
    unit_test_log << log::begin() << log_test_suite << "a"
                  << "b" << log::end();
    EXPECT_EQ(calls(), "");

    // At threshold log_nothing only typeless entries pass, so nothing shows.
    unit_test_log.set_threshold_level(log_nothing);
    unit_test_log << log::begin() << "a" << log::end();
    // Even the highest typed level lies below this threshold, so a fatal error is dropped too.
    unit_test_log << log::begin() << log_fatal_error << "b" << log::end();
    EXPECT_EQ(calls(), "");

    // The next typed entry is whole again.
    unit_test_log.set_threshold_level(log_success);
    unit_test_log << log::begin() << log_error << "d" << log::end();
    EXPECT_EQ(calls(), "start :0 level 4 type 3\nvalue d\nfinish\n");
    // Had the new stream been accepted while the typeless entry was open, the last entry would
    // have gone there.
    EXPECT_EQ(other.str(), "");
}

// Nothing of the entry is lost, and each formatter sees whole entries only.
TEST_F(log_state_machine, replacing_the_formatter_mid_entry_finishes_it_and_restarts_it_anew) {
    int deletions = 0;
    unit_test_log.set_formatter(new recording_formatter(&deletions));
    // Leaves the entry open with one piece written, so the old formatter owes a finish when it is
    // replaced.
    unit_test_log << log::begin() << log::file("f") << log::line(6) << log_error << "a";
    unit_test_log.set_formatter(new recording_formatter);
    EXPECT_EQ(deletions, 1);
    // The old formatter writes its finish before it is deleted; the new one has received nothing
    // so far.
    EXPECT_EQ(calls(), "start f:6 level 4 type 3\nvalue a\nfinish\n");
    // An empty piece still writes nothing; the next one restarts the entry.
    unit_test_log << ""
                  << "b"
                  << "c" << log::end();
    // The restart repeats file, line, level and type, so the new formatter gets a complete entry
    // without the "a" that the old one has already written.
    EXPECT_EQ(calls(), "start f:6 level 4 type 3\nvalue b\nvalue c\nfinish\n");

    // Closed before another piece came: the new formatter sees nothing.
    unit_test_log << log::begin() << log_error << "d";
    unit_test_log.set_formatter(new recording_formatter);
    // The entry was never restarted, so neither end may send the new formatter a finish without a
    // start.
    unit_test_log << log::end() << log::end();
    EXPECT_EQ(calls(), "start :0 level 4 type 3\nvalue d\nfinish\n");

    // Twice over, and after set_formatter of an entry with no entry type.
    unit_test_log << log::begin() << log_error << "e";
    unit_test_log.set_formatter(new recording_formatter);
    // The formatter replaced here had received no start, so it must not write a finish; "f" then
    // restarts the entry in the last one.
    unit_test_log.set_formatter(new recording_formatter);
    unit_test_log << "f" << log::end();
    unit_test_log << log::begin() << "g";
    // An entry without a type stays without one across the change, so "h" writes nothing.
    unit_test_log.set_formatter(new recording_formatter);
    unit_test_log << "h" << log::end();
    EXPECT_EQ(calls(), "start :0 level 4 type 3\nvalue e\nfinish\n"
                       "start :0 level 4 type 3\nvalue f\nfinish\n");
}

TEST_F(log_state_machine, ignores_a_null_formatter_and_a_formatter_installed_again) {
    int deletions = 0;
    // The pointer is kept so that it can be passed again; from the next line on the log owns the
    // object.
    recording_formatter* fmt = new recording_formatter(&deletions);
    unit_test_log.set_formatter(fmt);
    unit_test_log.set_formatter(nullptr);
    // Deleting the current formatter before storing the new one would destroy the very object
    // being installed. The entry below shows that it still works.
    unit_test_log.set_formatter(fmt);
    EXPECT_EQ(deletions, 0);
    unit_test_log << log::begin() << log_error << "a" << log::end();
    EXPECT_EQ(calls(), "start :0 level 4 type 3\nvalue a\nfinish\n");
    unit_test_log.set_formatter(new recording_formatter);
    EXPECT_EQ(deletions, 1);
}

TEST_F(log_state_machine, test_start_forgets_an_open_entry_without_closing_it) {
    unit_test_log << log::begin() << log_error << "a";
    // The log drops its record of the open entry, so no finish comes before log_start and the end
    // that follows has nothing to close.
    unit_test_log.test_start(3);
    unit_test_log << log::end();
    unit_test_log.test_finish();
    EXPECT_EQ(calls(), "start :0 level 4 type 3\nvalue a\nlog_start 3\nlog_finish\n");
}

TEST_F(log_state_machine, test_aborted_is_a_message_entry_of_the_log_itself) {
    unit_test_log.set_threshold_level(log_message);
    unit_test_log.test_aborted();
    // calls() empties the stream, so the text is kept for the two searches.
    std::string const written = calls();
    // Checks the file without the line number, which changes whenever that file is edited above
    // the message.
    EXPECT_NE(written.find("include/ravix/test/impl/unit_test_log.ipp:"), std::string::npos)
        << written;
    EXPECT_NE(written.find(" level 2 type 1\nvalue Test is aborted\nfinish\n"), std::string::npos)
        << written;

    // One level above log_message the entry is filtered out like any other.
    unit_test_log.set_threshold_level(log_warning);
    unit_test_log.test_aborted();
    EXPECT_EQ(calls(), "");
}

TEST_F(log_state_machine, ignores_assertion_results_and_aborted_units) {
    // The lowest threshold, so the silence below cannot come from filtering.
    unit_test_log.set_threshold_level(log_success);
    unit_test_log.assertion_result(false);
    unit_test_log.test_unit_aborted(a_test_case("t"));
    EXPECT_EQ(calls(), "");
}

// Test code's formatting of the log's stream: hexadecimal, a precision and a
// width left pending.
void set_test_code_formatting(std::ostream& os) {
    // Base and precision stay until changed, but a width is used up by the next formatted write.
    // Finding it still at 6 shows that the log put it back.
    os << std::hex << std::setprecision(3);
    os.width(6);
}

void expect_test_code_formatting(std::ostream& os, char const* after) {
    // flags() holds other settings too; the mask picks out the number base.
    EXPECT_EQ(os.flags() & std::ios_base::basefield, std::ios_base::hex) << after;
    EXPECT_EQ(os.precision(), 3) << after;
    EXPECT_EQ(os.width(), 6) << after;
}

// Every write is made with the formatting the stream had when it was
// installed (decimal numbers, no padding here), and test code finds its own
// formatting back after it.
TEST_F(log_state_machine, every_write_uses_the_installed_formatting_and_leaves_test_codes) {
    using ravix::execution_exception;
    test_case& tc = a_test_case("t");
    // The rows run in order and build on each other: the first opens the entry that the next two
    // continue and close, and the restart row needs the entry left open by the row before it. The
    // numbers show the base: in hexadecimal 255, 300 and 1500 would read ff, 12c and 5dc.
    struct {
        char const* name;
        // A plain function pointer is enough because none of the lambdas captures anything; they
        // reach the log through the global object.
        void (*write)(test_case&);
        char const* expected;
    } const cases[] = {
        {"entry start and value",
         [](test_case&) {
             unit_test_log << log::begin() << log::file("f") << log::line(255) << log_error << "a";
         },
         "start f:255 level 4 type 3\nvalue a\n"},
        {"entry value", [](test_case&) { unit_test_log << "b"; }, "value b\n"},
        {"entry finish", [](test_case&) { unit_test_log << log::end(); }, "finish\n"},
        {"run start", [](test_case&) { unit_test_log.test_start(300); }, "log_start 300\n"},
        {"unit start", [](test_case& t) { unit_test_log.test_unit_start(t); }, "unit_start t\n"},
        {"unit finish", [](test_case& t) { unit_test_log.test_unit_finish(t, 1500); },
         "unit_finish t 1500\n"},
        {"unit skipped", [](test_case& t) { unit_test_log.test_unit_skipped(t); },
         "unit_skipped t\n"},
        {"exception",
         [](test_case&) {
             unit_test_log << log::file("g") << log::line(40) << log::checkpoint("c");
             unit_test_log.exception_caught(
                 execution_exception(execution_exception::cpp_exception_failure, "e"));
         },
         "exception [g:40:c] e\n"},
        {"finish in the replaced formatter",
         [](test_case&) {
             unit_test_log << log::begin() << log_error << "x";
             unit_test_log.set_formatter(new recording_formatter);
         },
         "start :0 level 4 type 3\nvalue x\nfinish\n"},
        {"restart in the new formatter", [](test_case&) { unit_test_log << "y" << log::end(); },
         "start :0 level 4 type 3\nvalue y\nfinish\n"},
        {"run finish", [](test_case&) { unit_test_log.test_finish(); }, "log_finish\n"},
    };
    unit_test_log.set_threshold_level(log_success);
    for (auto const& c : cases) {
        // Set again for every row, so a write that loses the formatting fails under its own name
        // and does not spoil the next row.
        set_test_code_formatting(out);
        c.write(tc);
        expect_test_code_formatting(out, c.name);
        out.width(0);
        EXPECT_EQ(calls(), c.expected) << c.name;
    }
}

// With nothing to write the log leaves the stream alone, so a passing check
// costs no formatting calls.
TEST_F(log_state_machine, an_entry_below_the_threshold_touches_the_stream_not_at_all) {
    // A stream of its own, installed before its formatting changes: a write by the log would use
    // up the width, and the text would no longer be empty.
    std::ostringstream user;
    unit_test_log.set_stream(user);
    set_test_code_formatting(user);
    user.fill('.');
    unit_test_log << log::begin() << log::file("f") << log::line(1) << log_success << "passed"
                  << log::end();
    // The same through a level call, whose temporary also has nothing to close.
    unit_test_log(log_success) << "passed";
    expect_test_code_formatting(user, "after passing entries");
    EXPECT_EQ(user.fill(), '.');
    EXPECT_EQ(user.str(), "");
    user.width(0);
    // The stream is local to this test, so the log must be moved off it before it is destroyed.
    unit_test_log.set_stream(out);
}

// Letting go of a stream gives it back the formatting it had when installed.
TEST_F(log_state_machine, a_stream_let_go_gets_its_installed_formatting_back) {
    std::ostringstream user;
    // Comes before set_stream, so hexadecimal, precision 3 and width 6 are the formatting the log
    // has to remember.
    set_test_code_formatting(user);
    unit_test_log.set_stream(user);

    // Every setting is changed while the stream is installed, so finding the old ones afterwards
    // proves that they were restored.
    user << std::dec << std::setprecision(9);
    user.width(0);
    unit_test_log.set_stream(out);
    expect_test_code_formatting(user, "after set_stream");

    // The same stream again: its formatting of now is kept, and installed.
    out << std::hex;
    unit_test_log.set_stream(out);
    EXPECT_EQ(out.flags() & std::ios_base::basefield, std::ios_base::hex);
    // 255 is written as ff because the second set_stream took the hexadecimal base over as the
    // installed formatting.
    unit_test_log.test_start(255);
    EXPECT_EQ(calls(), "log_start ff\n");
    out << std::dec;
}

} // namespace
