// The JUnit file's writes: temporary files renamed into place for a regular
// path, a single write in place for any other kind of file.
#include <ravix/test/impl/junit_file.hpp>

#include <ravix/test/impl/output_path.hpp>
#include <ravix/test/impl/run_control.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

bool write_all(int fd, char const* data, std::size_t size, long long at) {
    while (size > 0) {
        ssize_t const n =
            at < 0 ? ::write(fd, data, size) : ::pwrite(fd, data, size, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        if (at >= 0)
            at += n;
    }
    return true;
}

std::logic_error cannot_open(std::string const& path, int error) {
    return std::logic_error("cannot open the JUnit file \"" + path +
                            "\" for writing: " + std::strerror(error));
}

} // namespace

junit_file::~junit_file() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void junit_file::open(std::string const& path) {
    m_path = path;
    switch (kind_of_path(path.c_str())) {
    case path_kind::directory:
        throw cannot_open(path, EISDIR);
    case path_kind::other:
        m_in_place = true;
        if (::access(path.c_str(), W_OK) != 0)
            throw cannot_open(path, errno);
        return;
    case path_kind::regular:
        // An earlier run's result must never pass for this run's.
        if (::unlink(path.c_str()) != 0)
            throw cannot_open(path, errno);
        break;
    case path_kind::missing:
        break;
    }
    // A file made and removed at once proves the directory takes new files
    // and leaves nothing behind should the module die before it writes.
    std::vector<char> name;
    int const probe = make_temporary(name);
    if (probe < 0)
        throw cannot_open(path, errno);
    ::unlink(name.data());
    ::close(probe);
}

int junit_file::make_temporary(std::vector<char>& name) const {
    static char const suffix[] = ".tmp.XXXXXX";
    name.assign(m_path.begin(), m_path.end());
    name.insert(name.end(), suffix, suffix + sizeof suffix);
    return ::mkstemp(name.data());
}

bool junit_file::write_temporary(std::string const& text, int& fd) {
    std::vector<char> name;
    fd = make_temporary(name);
    if (fd < 0)
        return false;
    // mkstemp makes the file private; the result is as readable as any
    // file the process creates.
    mode_t const mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    if (write_all(fd, text.data(), text.size(), -1) && ::rename(name.data(), m_path.c_str()) == 0)
        return true;
    int const error = errno;
    ::unlink(name.data());
    ::close(fd);
    fd = -1;
    errno = error;
    return false;
}

void junit_file::append(std::string const& head, std::string const& piece,
                        std::string const& tail) {
    if (m_in_place || m_path.empty())
        return;
    if (m_fd < 0) {
        std::string const text = head + piece + tail;
        // Only a regular file or nothing may be replaced.
        path_kind const kind = kind_of_path(m_path.c_str());
        if ((kind != path_kind::missing && kind != path_kind::regular) ||
            !write_temporary(text, m_fd)) {
            warn("cannot write");
            m_path.clear(); // nor try again for every test case
            return;
        }
        m_tail_at = static_cast<long long>(head.size() + piece.size());
        return;
    }
    m_buffer.assign(piece);
    m_buffer += tail;
    if (!write_all(m_fd, m_buffer.data(), m_buffer.size(), m_tail_at)) {
        warn("cannot write");
        return;
    }
    m_tail_at += static_cast<long long>(piece.size());
}

bool junit_file::replace(std::string const& document) {
    if (m_path.empty())
        return false;
    if (m_in_place) {
        // Not blocking in open: a FIFO nobody reads must not hang the module.
        int const fd =
            ::open(m_path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        bool const ok = fd >= 0 && write_all(fd, document.data(), document.size(), -1);
        if (fd >= 0)
            ::close(fd);
        if (!ok)
            warn("cannot write");
        m_path.clear(); // the final document is written once
        return ok;
    }
    path_kind const kind = kind_of_path(m_path.c_str());
    int fd = -1;
    if ((kind != path_kind::missing && kind != path_kind::regular) ||
        !write_temporary(document, fd)) {
        warn("cannot write");
        return false;
    }
    ::close(fd);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear(); // the final document is written once
    return true;
}

void junit_file::warn(char const* what) const {
    int const error = errno;
    result_file_unwritable();
    std::cerr << "Ravix.Test: warning: " << what << " the JUnit file \"" << m_path
              << "\": " << std::strerror(error) << std::endl;
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
