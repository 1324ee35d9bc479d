// RAVIX_SKIP: a test case ends itself as skipped, giving the reason.
#ifndef RAVIX_TEST_TEST_SKIP_HPP
#define RAVIX_TEST_TEST_SKIP_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/export.hpp>

namespace ravix {
namespace unit_test {
namespace ut_detail {

// Logs the reason at the message level and ends the running test case,
// which then counts as skipped unless it already failed.
[[noreturn]] RAVIX_TEST_API void skip_test_case(const_string file, unsigned line,
                                                const_string reason);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

// RAVIX_SKIP(reason): reason is a C string or a std::string.
#define RAVIX_SKIP(reason)                                                                         \
    ::ravix::unit_test::ut_detail::skip_test_case(__FILE__, __LINE__, (reason))

#endif
