// What lies at a path the library writes or removes (the JUnit file, the
// premature-exit marker): only regular files are ever replaced or removed.
#ifndef RAVIX_TEST_IMPL_OUTPUT_PATH_HPP
#define RAVIX_TEST_IMPL_OUTPUT_PATH_HPP

namespace ravix {
namespace unit_test {
namespace ut_detail {

enum class path_kind {
    missing,
    regular, // a regular file, not a symbolic link to one
    directory,
    other // a device, a FIFO, a socket or a symbolic link
};

path_kind kind_of_path(char const* path);

// The identity of a regular file, to tell later whether the file at a path
// is still the one this process made or took over.
struct file_identity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool known = false;
};

file_identity identity_of_path(char const* path);
file_identity identity_of_descriptor(int fd);

// Removes the file at path only when it is still that regular file.
bool remove_if_same_regular_file(char const* path, file_identity const& id);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
