// The one failure listener, null until the JUnit writer installs itself.
#include <ravix/test/impl/failure_listener.hpp>

namespace ravix {
namespace test_tools {
namespace tt_detail {

failure_listener* s_failure_listener = nullptr;

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix
