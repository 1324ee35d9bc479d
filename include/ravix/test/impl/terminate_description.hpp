// What a monitored call's terminate handler writes: the description the
// standard library writes, for each termination however many came before,
// since a jump out of std::terminate leaves the standard library's own
// handler convinced it is still terminating.
#ifndef RAVIX_TEST_IMPL_TERMINATE_DESCRIPTION_HPP
#define RAVIX_TEST_IMPL_TERMINATE_DESCRIPTION_HPP

namespace ravix {
namespace detail {

// Writes on standard error why std::terminate was called.
void write_terminate_description();

// After a jump back out of the terminate handler: the exception
// std::terminate had taken as caught is let go, so the next one starts clean.
void reset_terminate_after_jump();

} // namespace detail
} // namespace ravix

#endif
