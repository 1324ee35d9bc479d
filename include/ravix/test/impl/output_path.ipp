// Path kinds and file identities through lstat and fstat.
#include <ravix/test/impl/output_path.hpp>

#include <sys/stat.h>
#include <unistd.h>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

file_identity identity_of_stat(struct stat const& st) {
    file_identity id;
    id.device = static_cast<unsigned long long>(st.st_dev);
    id.inode = static_cast<unsigned long long>(st.st_ino);
    id.known = true;
    return id;
}

} // namespace

path_kind kind_of_path(char const* path) {
    struct stat st;
    if (::lstat(path, &st) != 0)
        return path_kind::missing;
    if (S_ISREG(st.st_mode))
        return path_kind::regular;
    if (S_ISDIR(st.st_mode))
        return path_kind::directory;
    return path_kind::other;
}

file_identity identity_of_path(char const* path) {
    struct stat st;
    if (::lstat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return file_identity();
    return identity_of_stat(st);
}

file_identity identity_of_descriptor(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return file_identity();
    return identity_of_stat(st);
}

bool remove_if_same_regular_file(char const* path, file_identity const& id) {
    if (!id.known)
        return false;
    file_identity const now = identity_of_path(path);
    if (!now.known || now.device != id.device || now.inode != id.inode)
        return false;
    return ::unlink(path) == 0;
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
