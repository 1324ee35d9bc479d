// The output test stream: its checks against literal text, and the
// recording and matching of pattern files.
#include <ravix/test/output_test_stream.hpp>
#include <ravix/test/wrap_stringstream.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using ravix::test_tools::output_test_stream;
using ravix::test_tools::predicate_result;
using ravix::unit_test::const_string;

namespace {

// Reads the text of a failed check. The has_message() guard has to come first, because
// message_stream is followed as a pointer. A result without any text gives the placeholder, so a
// row can tell "no message was made" from "the message is empty".
std::string message_of(predicate_result const& r) {
    return r.has_message() ? r.message_stream->str() : std::string("<no message>");
}

} // namespace

TEST(output_test_stream, content_checks_report_the_whole_content_on_failure) {
    // Each row carries its own call as a lambda. The stream is passed by non-const reference
    // because the checks flush it.
    typedef std::function<predicate_result(output_test_stream&)> check;
    struct {
        char const* what;
        // A std::string, so that the rows with a NUL inside keep all three characters; a plain
        // character pointer would end the content at "a".
        std::string written;
        check run;
        bool value;
        // Also a std::string for the sake of the NUL rows. Their expected message is 21 characters
        // long: 17 up to and including the opening quote, 3 of content and the closing quote.
        std::string message;
    } const cases[] = {
        {"is_empty untouched", "", [](output_test_stream& s) { return s.is_empty(); }, true,
         "<no message>"},
        {"is_empty written", "x", [](output_test_stream& s) { return s.is_empty(); }, false,
         "Output content: \"x\""},
        {"check_length 0 untouched", "",
         [](output_test_stream& s) { return s.check_length(0, false); }, true, "<no message>"},
        {"check_length right", "abc", [](output_test_stream& s) { return s.check_length(3); }, true,
         "<no message>"},
        {"check_length wrong", "abc", [](output_test_stream& s) { return s.check_length(2); },
         false, "Output content: \"abc\""},
        {"is_equal same", "abc", [](output_test_stream& s) { return s.is_equal("abc"); }, true,
         "<no message>"},
        {"is_equal longer", "abc", [](output_test_stream& s) { return s.is_equal("abcd"); }, false,
         "Output content: \"abc\""},
        {"is_equal shorter", "abc", [](output_test_stream& s) { return s.is_equal("ab"); }, false,
         "Output content: \"abc\""},
        {"is_equal case", "abc", [](output_test_stream& s) { return s.is_equal("aBc"); }, false,
         "Output content: \"abc\""},
        {"is_equal empty", "", [](output_test_stream& s) { return s.is_equal(""); }, true,
         "<no message>"},
        {"is_equal quotes kept as they are", "say \"hi\"\n",
         [](output_test_stream& s) { return s.is_equal("say \"hi\""); }, false,
         "Output content: \"say \"hi\"\n\""},
        {"is_equal NUL is an ordinary character", std::string("a\0b", 3),
         [](output_test_stream& s) { return s.is_equal(const_string("a\0b", 3)); }, true,
         "<no message>"},
        {"is_equal compares past a NUL", std::string("a\0b", 3),
         [](output_test_stream& s) { return s.is_equal(const_string("a\0c", 3)); }, false,
         std::string("Output content: \"a\0b\"", 21)},
        {"is_equal NUL differs from the end", std::string("a\0b", 3),
         [](output_test_stream& s) { return s.is_equal("a"); }, false,
         std::string("Output content: \"a\0b\"", 21)},
    };
    for (auto const& c : cases) {
        // A new stream for each row, so no content or state of an earlier check can reach the next
        // one.
        output_test_stream out;
        out << c.written;
        predicate_result const r = c.run(out);
        EXPECT_EQ(r.value, c.value) << c.what;
        EXPECT_EQ(message_of(r), c.message) << c.what;
    }
}

TEST(output_test_stream, checks_flush_unless_told_not_to) {
    output_test_stream out;
    out << "x";
    // The argument false leaves the content in place even though the check fails, which is why the
    // length is still 1 on the next line.
    EXPECT_FALSE(out.is_empty(false).value);
    EXPECT_EQ(out.length(), 1u);
    // This check fails as well, but it flushes. Flushing does not depend on the outcome, so the
    // same call finds an empty stream directly afterwards.
    EXPECT_FALSE(out.is_empty().value);
    EXPECT_TRUE(out.is_empty().value);

    out << "ab";
    // The content stays, so "c" is appended to "ab" and the next check sees "abc". That one
    // flushes, which leaves "d" alone for the last check.
    EXPECT_TRUE(out.check_length(2, false).value);
    out << "c";
    EXPECT_TRUE(out.is_equal("abc").value);
    out << "d";
    EXPECT_TRUE(out.is_equal("d").value);
}

TEST(output_test_stream, flush_empties_the_stream_and_later_writes_start_afresh) {
    output_test_stream out;
    out << "old text";
    EXPECT_EQ(out.length(), 8u);
    out.flush();
    EXPECT_EQ(out.length(), 0u);
    // An int goes through the ordinary stream formatting. Had the old text survived the flush, the
    // content would be "old text42".
    out << 42;
    EXPECT_TRUE(out.is_equal("42").value);
}

TEST(output_test_stream, without_a_pattern_file_matching_is_an_io_failure) {
    output_test_stream out;
    out << "anything";
    predicate_result const r = out.match_pattern();
    EXPECT_FALSE(r.value);
    EXPECT_EQ(message_of(r), "I/O failure");
    // The content is dropped although there was nothing to compare it with, so a failed match does
    // not leak its text into the next check.
    EXPECT_EQ(out.length(), 0u);
}

namespace {

// Gives each test one pattern file path, with no file there at the start and none left at the end.
// Tests that need a file create it with write_file or through a stream in save mode.
class pattern_file : public testing::Test {
protected:
    void SetUp() override {
        // The name of the running test is part of the file name, so two tests of this fixture do
        // not meet in one file even when they run in parallel processes.
        path = testing::TempDir() + "ravix_pattern_" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        // Clears what an interrupted run may have left. The result is ignored because a missing
        // file is the normal case. The test of files that cannot be opened depends on this
        // absence.
        std::remove(path.c_str());
    }
    void TearDown() override { std::remove(path.c_str()); }

    // Replaces the whole file. Binary mode keeps "\r\n" as the two bytes given, which the carriage
    // return rows need, and the file is closed on return, before a test opens it for matching.
    void write_file(std::string const& content) {
        std::ofstream f(path.c_str(), std::ios_base::binary);
        f << content;
    }
    // Returns the bytes unchanged. A missing file and an empty one both give an empty string.
    std::string read_file() {
        std::ifstream f(path.c_str(), std::ios_base::binary);
        std::ostringstream content;
        content << f.rdbuf();
        return content.str();
    }

    std::string path;
};

// One step of a matching sequence: the text to write, then the result and message expected from
// the match_pattern call that follows it.
struct chunk {
    std::string written;
    bool value;
    std::string message;
};

} // namespace

TEST_F(pattern_file, what_save_mode_records_match_mode_reproduces) {
    {
        // With false the stream records: match_pattern writes the content to the file instead of
        // comparing it. The block ends this stream before the same file is opened for matching.
        output_test_stream out(path, false);
        out << "first line\n";
        EXPECT_TRUE(out.match_pattern().value);
        // Only the resulting characters are recorded, not how they were inserted, so the single
        // literal "second 2\n" matches further down.
        out << "second " << 2 << "\n";
        EXPECT_TRUE(out.match_pattern().value);
        // Recording flushes too. If the first line had stayed in the stream, the second call would
        // have recorded it again.
        EXPECT_EQ(out.length(), 0u);
    }
    EXPECT_EQ(read_file(), "first line\nsecond 2\n");

    output_test_stream out(path, true);
    out << "first line\n";
    EXPECT_TRUE(out.match_pattern().value);
    // The second match goes on in the file where the first one stopped, after the 11 characters of
    // "first line\n".
    out << "second 2\n";
    EXPECT_TRUE(out.match_pattern().value);
}

TEST_F(pattern_file, save_mode_starts_the_file_afresh) {
    // Longer than the new text, so a file that was overwritten but not truncated would show up as
    // "newle content".
    write_file("stale content");
    output_test_stream out(path, false);
    out << "new";
    EXPECT_TRUE(out.match_pattern().value);
    // The stream is still alive here, so the text must have reached the file by the time
    // match_pattern returned.
    EXPECT_EQ(read_file(), "new");
}

TEST_F(pattern_file, mismatches_show_both_sides_and_keep_the_file_aligned) {
    struct {
        char const* what;
        // Carriage returns in the file are skipped and not counted. In "X2345678\r\nnext" a text
        // of 9 characters uses up 10 bytes, which leaves exactly "next" for the following chunk.
        std::string file;
        // Matched in order on one stream. Positions count from the start of each chunk, and a
        // message shows at most five characters per side from the mismatch on. After a mismatch
        // the file still advances by the length of the text: "hello world" takes 11 characters of
        // "hellO world!", so "!" matches next.
        std::vector<chunk> chunks;
    } const cases[] = {
        {"hello world",
         "hellO world!",
         {{"hello world", false, "Mismatch at position 4\n...o wor...\n...O wor..."},
          {"!", true, "<no message>"}}},
        {"mismatch at the last position shows one character each",
         "abdef",
         {{"abc", false, "Mismatch at position 2\n...c...\n...d..."},
          {"ef", true, "<no message>"}}},
        {"mismatch at the first position",
         "xyz-",
         {{"abc", false, "Mismatch at position 0\n...abc...\n...xyz..."},
          {"-", true, "<no message>"}}},
        {"the file ends inside the text",
         "ab",
         {{"abcd", false, "Mismatch at position 2\n...cd...\n......"},
          {"z", false, "Mismatch at position 0\n...z...\n......"}}},
        {"the file ends inside the shown stretch",
         "abXd",
         {{"abcdefg", false, "Mismatch at position 2\n...cdefg...\n...Xd..."}}},
        {"carriage returns are not part of the pattern",
         "ab\r\ncd\r\n",
         {{"ab\n", true, "<no message>"}, {"cd\n", true, "<no message>"}}},
        {"carriage returns are skipped in the shown stretch",
         "x\r\nyz",
         {{"q\nyz", false, "Mismatch at position 0\n...q\nyz...\n...x\nyz..."}}},
        {"carriage returns are skipped while realigning",
         "X2345678\r\nnext",
         {{"12345678\n", false, "Mismatch at position 0\n...12345...\n...X2345..."},
          {"next", true, "<no message>"}}},
        {"a trailing carriage return matches nothing",
         "ab\r",
         {{"ab", true, "<no message>"}, {"c", false, "Mismatch at position 0\n...c...\n......"}}},
        {"an empty text matches anywhere", "a", {{"", true, "<no message>"}}},
    };
    for (auto const& c : cases) {
        // The file has to be complete before the stream opens it on the next line.
        write_file(c.file);
        output_test_stream out(path, true);
        for (chunk const& ch : c.chunks) {
            out << ch.written;
            // Flushes after a mismatch as well; otherwise the second chunk of the first row would
            // be compared as "hello world!" instead of "!".
            predicate_result const r = out.match_pattern();
            EXPECT_EQ(r.value, ch.value) << c.what << ": " << ch.written;
            EXPECT_EQ(message_of(r), ch.message) << c.what << ": " << ch.written;
        }
    }
}

TEST_F(pattern_file, match_pattern_can_keep_the_content) {
    write_file("abc");
    output_test_stream out(path, true);
    out << "abc";
    // With false the matched text stays in the stream, where is_equal can still find it.
    EXPECT_TRUE(out.match_pattern(false).value);
    EXPECT_TRUE(out.is_equal("abc").value);
}

TEST_F(pattern_file, one_that_cannot_be_opened_fails_every_match_without_throwing) {
    struct {
        // The first name fails for reading because SetUp removed the file. The second fails for
        // writing because opening a file does not create its missing directory.
        std::string name;
        bool match_mode;
    } const cases[] = {
        {path, true},
        {testing::TempDir() + "no_such_directory/pattern.txt", false},
    };
    for (auto const& c : cases) {
        // Held by pointer so that the construction can stand inside EXPECT_NO_THROW and the stream
        // can still be used after it.
        std::unique_ptr<output_test_stream> out;
        EXPECT_NO_THROW(out.reset(new output_test_stream(c.name, c.match_mode))) << c.name;
        *out << "text";
        predicate_result const r = out->match_pattern();
        EXPECT_FALSE(r.value) << c.name;
        EXPECT_EQ(message_of(r), "I/O failure") << c.name;
    }
}

TEST(output_test_stream, a_pattern_that_cannot_be_written_is_an_io_failure) {
    // Every write to /dev/full fails as on a full disk.
    if (!std::ifstream("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // Opening this device succeeds; only writing fails. Four characters fit into a file buffer, so
    // the failure shows only if match_pattern pushes them out and then looks at the state of the
    // file.
    output_test_stream out("/dev/full", false);
    out << "text";
    predicate_result const r = out.match_pattern();
    EXPECT_FALSE(r.value);
    EXPECT_EQ(message_of(r), "I/O failure");
}

TEST_F(pattern_file, the_constructor_defaults_to_matching) {
    write_file("abc");
    output_test_stream out(path);
    out << "abc";
    EXPECT_TRUE(out.match_pattern().value);
    EXPECT_EQ(read_file(), "abc");
}
