// The terminate handler of a monitored call: it describes each termination,
// however many came before, since a jump out of std::terminate leaves the
// standard library's handler convinced it is still terminating.
#ifndef RAVIX_TEST_IMPL_TERMINATE_DESCRIPTION_HPP
#define RAVIX_TEST_IMPL_TERMINATE_DESCRIPTION_HPP

#include <exception>

namespace ravix {
namespace detail {

// Installs the handler for its lifetime and puts the previous one back.
class terminate_description {
public:
    terminate_description();
    ~terminate_description();
    terminate_description(terminate_description const&) = delete;
    terminate_description& operator=(terminate_description const&) = delete;

    // After a jump back out of the handler: the exception std::terminate
    // had taken as caught is let go, so the next one starts clean.
    void reset_after_jump();

private:
    std::terminate_handler m_previous;
};

} // namespace detail
} // namespace ravix

#endif
