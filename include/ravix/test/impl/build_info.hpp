// The build information both log formats show: texts fixed when the
// library was compiled.
#ifndef RAVIX_TEST_IMPL_BUILD_INFO_HPP
#define RAVIX_TEST_IMPL_BUILD_INFO_HPP

namespace ravix {
namespace unit_test {
namespace ut_detail {

struct build_info {
    char const* platform;
    char const* compiler;
    char const* stl;
    char const* release; // major.minor.patch of this library
};

build_info const& library_build_info();

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
