// The JUnit file on disk: checked at start, kept a whole document while test
// cases end, and replaced by the final document at the end of the run.
#ifndef RAVIX_TEST_IMPL_JUNIT_FILE_HPP
#define RAVIX_TEST_IMPL_JUNIT_FILE_HPP

#include <string>
#include <vector>

namespace ravix {
namespace unit_test {
namespace ut_detail {

// A regular file at the path (or none) is replaced only by renaming a
// finished temporary file beside it into place, so a reader never sees a
// half-written or empty file, and an old result is removed at start. Any
// other kind of file (a device, a FIFO, a symbolic link) is written in place,
// once, at the end; a directory is refused.
class junit_file {
public:
    junit_file() = default;
    junit_file(junit_file const&) = delete;
    junit_file& operator=(junit_file const&) = delete;
    ~junit_file();

    // Throws std::logic_error when the file cannot be written.
    void open(std::string const& path);

    // Appends piece before the document's closing tail (head comes first in
    // a new file): what is on disk stays a whole document. Does nothing
    // where the file is written in place at the end.
    void append(std::string const& head, std::string const& piece, std::string const& tail);

    // Writes the whole document; false (and a warning) when it fails.
    bool replace(std::string const& document);

private:
    int make_temporary(std::vector<char>& name) const;
    bool write_temporary(std::string const& text, int& fd);
    void warn(char const* what) const;

    std::string m_path;
    bool m_in_place = false;
    int m_fd = -1;           // the in-progress file, once it is in place
    long long m_tail_at = 0; // where its closing tail starts
    std::string m_buffer;    // reused for each append
};

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
