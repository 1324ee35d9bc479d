// The build information texts, taken from the compiler's and the standard
// library's own macros and from the project version the build defines.
#include <ravix/test/impl/build_info.hpp>

#include <cstddef> // brings in the standard library's configuration macros

#define RAVIX_TEST_STRINGIZE_IMPL(x) #x
#define RAVIX_TEST_STRINGIZE(x) RAVIX_TEST_STRINGIZE_IMPL(x)

#if !defined(RAVIX_TEST_VERSION_MAJOR) || !defined(RAVIX_TEST_VERSION_MINOR) ||                    \
    !defined(RAVIX_TEST_VERSION_PATCH)
#error "the build defines RAVIX_TEST_VERSION_MAJOR, _MINOR and _PATCH from the project version"
#endif

// The texts hold no character XML would need escaped: the XML log writes
// them unescaped.
#if defined(__linux__)
#define RAVIX_TEST_PLATFORM "Linux"
#elif defined(__APPLE__) && defined(__MACH__)
#define RAVIX_TEST_PLATFORM "macOS"
#elif defined(__FreeBSD__)
#define RAVIX_TEST_PLATFORM "FreeBSD"
#elif defined(__NetBSD__)
#define RAVIX_TEST_PLATFORM "NetBSD"
#elif defined(__OpenBSD__)
#define RAVIX_TEST_PLATFORM "OpenBSD"
#elif defined(__CYGWIN__)
#define RAVIX_TEST_PLATFORM "Cygwin"
#elif defined(__sun)
#define RAVIX_TEST_PLATFORM "Solaris"
#elif defined(_AIX)
#define RAVIX_TEST_PLATFORM "AIX"
#elif defined(__unix__)
#define RAVIX_TEST_PLATFORM "Unix"
#else
#define RAVIX_TEST_PLATFORM "unknown platform"
#endif

#if defined(__clang__)
#define RAVIX_TEST_COMPILER                                                                        \
    "Clang version " RAVIX_TEST_STRINGIZE(__clang_major__) "." RAVIX_TEST_STRINGIZE(               \
        __clang_minor__) "." RAVIX_TEST_STRINGIZE(__clang_patchlevel__)
#elif defined(__GNUC__)
#define RAVIX_TEST_COMPILER                                                                        \
    "GNU C++ version " RAVIX_TEST_STRINGIZE(__GNUC__) "." RAVIX_TEST_STRINGIZE(                    \
        __GNUC_MINOR__) "." RAVIX_TEST_STRINGIZE(__GNUC_PATCHLEVEL__)
#else
#define RAVIX_TEST_COMPILER "unknown compiler"
#endif

#if defined(_LIBCPP_VERSION)
#define RAVIX_TEST_STL "libc++ version " RAVIX_TEST_STRINGIZE(_LIBCPP_VERSION)
#elif defined(__GLIBCXX__) && defined(_GLIBCXX_RELEASE)
#define RAVIX_TEST_STL                                                                             \
    "GNU libstdc++ version " RAVIX_TEST_STRINGIZE(_GLIBCXX_RELEASE) " (" RAVIX_TEST_STRINGIZE(     \
        __GLIBCXX__) ")"
#elif defined(__GLIBCXX__)
#define RAVIX_TEST_STL "GNU libstdc++ version " RAVIX_TEST_STRINGIZE(__GLIBCXX__)
#else
#define RAVIX_TEST_STL "unknown standard library"
#endif

namespace ravix {
namespace unit_test {
namespace ut_detail {

build_info const& library_build_info() {
    static build_info const info = {
        RAVIX_TEST_PLATFORM, RAVIX_TEST_COMPILER, RAVIX_TEST_STL,
        RAVIX_TEST_STRINGIZE(RAVIX_TEST_VERSION_MAJOR) "." RAVIX_TEST_STRINGIZE(
            RAVIX_TEST_VERSION_MINOR) "." RAVIX_TEST_STRINGIZE(RAVIX_TEST_VERSION_PATCH)};
    return info;
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
