// The output test stream: its checks against literal text and pattern files,
// and the recording of pattern files.
#include <ravix/test/output_test_stream.hpp>

#include <ravix/test/check_call.hpp>
#include <ravix/test/wrap_stringstream.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace ravix {
namespace test_tools {

struct output_test_stream::impl {
    impl() : match_or_save(true) {}

    // Carriage returns in a pattern file are not part of the pattern, so a
    // file written with either line end matches. False at the end of the
    // file or on a read failure.
    bool next_pattern_char(char& c) {
        while (pattern.get(c))
            if (c != '\r')
                return true;
        return false;
    }

    std::fstream pattern;
    bool match_or_save;
    std::string synced;
};

namespace {

predicate_result content_check(bool outcome, std::string const& content) {
    predicate_result result(outcome);
    if (!outcome)
        result.message() << "Output content: \"" << content << '"';
    return result;
}

} // namespace

output_test_stream::output_test_stream(unit_test::const_string pattern_file, bool match_mode)
    : std::ostringstream(std::ios_base::out), m_pimpl(new impl) {
    if (!pattern_file.is_empty()) {
        std::string const name(pattern_file.begin(), pattern_file.end());
        m_pimpl->pattern.open(name.c_str(), match_mode ? std::ios_base::in : std::ios_base::out);

        wrap_stringstream description;
        description << "Couldn't open pattern file " << pattern_file << " for "
                    << (match_mode ? "reading" : "writing");
        tt_detail::call_check_impl<tt_detail::check_with_message>(
            m_pimpl->pattern.is_open(), description, __FILE__, __LINE__, tt_detail::tool_warning);
    }
    m_pimpl->match_or_save = match_mode;
}

output_test_stream::~output_test_stream() {}

predicate_result output_test_stream::is_empty(bool flush_after) {
    sync();
    predicate_result result = content_check(m_pimpl->synced.empty(), m_pimpl->synced);
    if (flush_after)
        flush();
    return result;
}

predicate_result output_test_stream::check_length(unsigned expected_length, bool flush_after) {
    sync();
    predicate_result result =
        content_check(m_pimpl->synced.size() == expected_length, m_pimpl->synced);
    if (flush_after)
        flush();
    return result;
}

predicate_result output_test_stream::is_equal(unit_test::const_string text, bool flush_after) {
    sync();
    std::string const& content = m_pimpl->synced;
    bool const equal =
        content.size() == text.size() && std::equal(content.begin(), content.end(), text.begin());
    predicate_result result = content_check(equal, content);
    if (flush_after)
        flush();
    return result;
}

predicate_result output_test_stream::match_pattern(bool flush_after) {
    sync();
    predicate_result result(true);
    impl& self = *m_pimpl;
    std::string const& content = self.synced;

    if (!self.pattern.is_open()) {
        result.value = false;
        result.message() << "I/O failure";
    } else if (!self.match_or_save) {
        self.pattern.write(content.data(), static_cast<std::streamsize>(content.size()));
        self.pattern.flush();
        // A pattern that did not reach the file must not pass for recorded.
        if (!self.pattern.good()) {
            result.value = false;
            result.message() << "I/O failure";
        }
    } else {
        for (std::string::size_type i = 0; i < content.size(); ++i) {
            char c = 0;
            bool const got = self.next_pattern_char(c);
            if (got && c == content[i])
                continue;

            result.value = false;
            std::string::size_type const k =
                std::min<std::string::size_type>(5, content.size() - i);
            basic_wrap_stringstream<char>& message = result.message();
            message << "Mismatch at position " << i << "\n..." << content.substr(i, k)
                    << "...\n...";
            // At the end of the file there is no character to show.
            if (got)
                message << c;
            for (std::string::size_type n = 1; got && n < k && self.next_pattern_char(c); ++n)
                message << c;
            message << "...";

            // Leave the file where this chunk of expected text ends, so that
            // the next call compares the next chunk.
            for (std::string::size_type n = k; n < content.size() - i && self.next_pattern_char(c);
                 ++n) {
            }
            break;
        }
    }

    if (flush_after)
        flush();
    return result;
}

void output_test_stream::flush() {
    m_pimpl->synced.clear();
    str(std::string());
}

unsigned output_test_stream::length() {
    sync();
    return static_cast<unsigned>(m_pimpl->synced.size());
}

void output_test_stream::sync() { m_pimpl->synced = str(); }

} // namespace test_tools
} // namespace ravix
