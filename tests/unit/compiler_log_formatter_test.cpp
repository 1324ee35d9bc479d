// The human-readable log format, operation by operation, written to a
// string stream. Outside a run the current test case is the framework's
// stand-in, "(no test case)".
#include <ravix/test/output/compiler_log_formatter.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <gtest/gtest.h>

#include <ios>
#include <regex>
#include <sstream>
#include <string>

using namespace ravix::unit_test;

namespace {

// Calls a compiler_log_formatter directly, with no test run around it, and compares the text it
// writes, by pattern for the build information and exactly elsewhere. The fixture gives each test
// a new formatter and string stream. A test makes one or more calls and then takes their text
// through written(), which empties the stream for the next comparison.
void empty_body() {}

class compiler_log_format : public testing::Test {
protected:
    // Empties the text only: format flags set on the stream, such as std::hex, stay in force for
    // later calls.
    std::string written() {
        std::string const s = out.str();
        out.str("");
        return s;
    }

    output::compiler_log_formatter fmt;
    std::ostringstream out;
};

TEST_F(compiler_log_format, announces_the_number_of_test_cases) {
    // Zero test cases write nothing at all, and exactly one takes the singular.
    fmt.log_start(out, 0);
    EXPECT_EQ(written(), "");
    fmt.log_start(out, 1);
    EXPECT_EQ(written(), "Running 1 test case...\n");
    fmt.log_start(out, 12);
    EXPECT_EQ(written(), "Running 12 test cases...\n");
    fmt.log_finish(out);
    EXPECT_EQ(written(), "");
}

TEST_F(compiler_log_format, writes_unit_start_finish_and_skip_lines) {
    test_case& tc = *new test_case("t", &empty_body);
    test_suite& ts = *new test_suite("s");
    fmt.test_unit_start(out, tc);
    fmt.test_unit_start(out, ts);
    fmt.test_unit_skipped(out, tc);
    fmt.test_unit_skipped(out, ts);
    EXPECT_EQ(written(), "Entering test case \"t\"\nEntering test suite \"s\"\n"
                         "Test case \"t\"is skipped\nTest suite \"s\"is skipped\n");
}

TEST_F(compiler_log_format, writes_the_testing_time_in_ms_when_whole_and_mks_otherwise) {
    test_case& tc = *new test_case("t", &empty_body);
    // Only a multiple of 1000 is shown in ms: 2000 becomes 2ms, while 1500 stays 1500mks instead
    // of being rounded. Zero drops the time altogether.
    struct {
        unsigned long elapsed;
        char const* expected;
    } const cases[] = {
        {0, "Leaving test case \"t\"\n"},
        {1, "Leaving test case \"t\"; testing time: 1mks\n"},
        {1500, "Leaving test case \"t\"; testing time: 1500mks\n"},
        {2000, "Leaving test case \"t\"; testing time: 2ms\n"},
        {1000000, "Leaving test case \"t\"; testing time: 1000ms\n"},
    };
    for (auto const& c : cases) {
        fmt.test_unit_finish(out, tc, c.elapsed);
        EXPECT_EQ(written(), c.expected) << c.elapsed;
    }
}

TEST_F(compiler_log_format, writes_entry_prefixes_by_type) {
    log_entry_data entry;
    entry.file_name = "src/alpha_test";
    entry.line_num = 42;
    // The last row casts a bare number to the type and expects the text without a prefix, as for
    // entry_message.
    struct {
        unit_test_log_formatter::log_entry_types type;
        char const* expected;
    } const cases[] = {
        {unit_test_log_formatter::entry_info, "src/alpha_test(42): info: ab\n"},
        {unit_test_log_formatter::entry_message, "ab\n"},
        {unit_test_log_formatter::entry_warning,
         "src/alpha_test(42): warning in \"(no test case)\": ab\n"},
        {unit_test_log_formatter::entry_error,
         "src/alpha_test(42): error in \"(no test case)\": ab\n"},
        {unit_test_log_formatter::entry_fatal_error,
         "src/alpha_test(42): fatal error in \"(no test case)\": ab\n"},
        {static_cast<unit_test_log_formatter::log_entry_types>(5), "ab\n"},
    };
    for (auto const& c : cases) {
        fmt.log_entry_start(out, entry, c.type);
        // Two values show that the pieces of one entry join as "ab", with no separator or repeated
        // prefix.
        fmt.log_entry_value(out, "a");
        fmt.log_entry_value(out, "b");
        fmt.log_entry_finish(out);
        EXPECT_EQ(written(), c.expected) << c.type;
    }
}

TEST_F(compiler_log_format, writes_an_exception_with_and_without_a_checkpoint) {
    log_checkpoint_data checkpoint;
    // An empty explanation is replaced by a general text, and a checkpoint that was never filled
    // in adds no second line.
    fmt.log_exception(out, checkpoint, "");
    EXPECT_EQ(written(), "unknown location(0): fatal error in \"(no test case)\": "
                         "uncaught exception, system error or abort requested\n");

    checkpoint.file_name = "t_test";
    checkpoint.line_num = 33;
    checkpoint.message = "before the loop";
    // The checkpoint gets a line of its own; the exception itself is still reported at "unknown
    // location(0)".
    fmt.log_exception(out, checkpoint, "memory access violation");
    EXPECT_EQ(written(), "unknown location(0): fatal error in \"(no test case)\": "
                         "memory access violation\n"
                         "t_test(33): last checkpoint: before the loop\n");
}

TEST_F(compiler_log_format, writes_numbers_in_decimal_whatever_the_stream_base) {
    // Both flags persist on the stream, so a plain insertion would write 26 as 0x1a and 255 as
    // 0xff.
    out << std::hex << std::showbase;
    test_case& tc = *new test_case("t", &empty_body);
    fmt.log_start(out, 26);
    // The prefix ends without a newline, so the next call's text continues the same line.
    fmt.print_prefix(out, "f", 255);
    fmt.test_unit_finish(out, tc, 1500);
    EXPECT_EQ(written(), "Running 26 test cases...\nf(255): "
                         "Leaving test case \"t\"; testing time: 1500mks\n");
}

TEST_F(compiler_log_format, writes_four_lines_of_build_information) {
    fmt.log_build_info(out);
    std::string const info = written();
    std::regex const shape("Platform: [^\n]+\nCompiler: [^\n]+\nSTL     : [^\n]+\n"
                           "Ravix   : ([0-9]+\\.[0-9]+\\.[0-9]+)\n");
    std::smatch match;
    // Stops the test on a mismatch, as the captured version read next would not exist. The match
    // refers into info, which has to outlive it.
    ASSERT_TRUE(std::regex_match(info, match, shape)) << info;
    EXPECT_EQ(match[1].str(), RAVIX_EXPECTED_VERSION);
    // The pattern accepts any non-empty text after the first three labels, so "unknown" has to be
    // ruled out separately.
    EXPECT_EQ(info.find("unknown"), std::string::npos) << info;
}

} // namespace
