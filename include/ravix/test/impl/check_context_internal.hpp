// The check context as the library reads it: check_impl and the test case
// runner show it, the runner resets it.
#ifndef RAVIX_TEST_IMPL_CHECK_CONTEXT_INTERNAL_HPP
#define RAVIX_TEST_IMPL_CHECK_CONTEXT_INTERNAL_HPP

#include <string>

namespace ravix {
namespace test_tools {
namespace tt_detail {

// The end of a failed check's text: " (context: a; b)", or empty when there
// is no context.
std::string check_context_suffix_of_check();
// The same text for a caught exception or signal, which also shows the
// context of the scopes the exception unwound.
std::string check_context_suffix_of_exception();
// At every test case start and after its body: drops every text, even
// those of scopes a signal jumped out of.
void reset_check_context();

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
