// The internal hook that hands every failed check's full text and location to
// one listener, whatever the log threshold; unset, failed checks ignore it.
#ifndef RAVIX_TEST_IMPL_FAILURE_LISTENER_HPP
#define RAVIX_TEST_IMPL_FAILURE_LISTENER_HPP

#include <ravix/test/basic_cstring.hpp>

#include <string>

namespace ravix {
namespace test_tools {
namespace tt_detail {

class failure_listener {
public:
    // fatal: the check ends the test case. message is the text the log
    // would show after the location and level.
    virtual void check_failed(unit_test::const_string file_name, unsigned line_num, bool fatal,
                              std::string const& message) = 0;

protected:
    ~failure_listener() {}
};

// Null unless the one listener is installed; read on failed checks only.
extern failure_listener* s_failure_listener;
inline void install_failure_listener(failure_listener* l) { s_failure_listener = l; }

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
