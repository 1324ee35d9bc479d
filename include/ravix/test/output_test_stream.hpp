// output_test_stream: a string stream whose content test code compares with
// literal text or with the next stretch of a pattern file, or records there.
#ifndef RAVIX_TEST_OUTPUT_TEST_STREAM_HPP
#define RAVIX_TEST_OUTPUT_TEST_STREAM_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/export.hpp>
#include <ravix/test/test_tools.hpp>
#include <ravix/test/unit_test_parameters.hpp>

#include <memory>
#include <sstream>

namespace ravix {
namespace test_tools {

// Every check returns a predicate_result whose message explains a failure,
// ready for an assertion tool. By default the stream matches its pattern
// file, and records it instead when the run is asked to save patterns.
class RAVIX_TEST_API output_test_stream : public std::ostringstream {
public:
    explicit output_test_stream(unit_test::const_string pattern_file = unit_test::const_string(),
                                bool match_mode = !unit_test::runtime_config::save_pattern());
    ~output_test_stream() override;

    output_test_stream(output_test_stream const&) = delete;
    output_test_stream& operator=(output_test_stream const&) = delete;

    predicate_result is_empty(bool flush_after = true);
    predicate_result check_length(unsigned expected_length, bool flush_after = true);
    predicate_result is_equal(unit_test::const_string text, bool flush_after = true);
    // Match mode: compares with as many of the pattern file's next characters
    // as the stream holds. Save mode: appends the content to the file.
    predicate_result match_pattern(bool flush_after = true);

    // Empties the stream, so that the next check sees only what follows.
    void flush();
    unsigned length();
    void sync();

private:
    struct impl;
    std::unique_ptr<impl> m_pimpl;
};

} // namespace test_tools
} // namespace ravix

#endif
