// Compiled, never run, by the check_call_texts tests: the typed call of
// check_impl takes the texts of its check type in their order, and nothing
// else compiles.
#include <ravix/test/check_call.hpp>
#include <ravix/test/wrap_stringstream.hpp>

using namespace ravix::test_tools::tt_detail;

void call(ravix::wrap_stringstream& d) {
    expression_text const a("a");
    value_text const one("1");
#if defined(RAVIX_TEXTS_RIGHT)
    call_check_impl<check_equal>(false, d, "f.cpp", 1, tool_error, a, one, a, one);
    call_check_impl<check_lt>(false, d, "f.cpp", 1, tool_error, a, one, a, one);
    call_check_impl<check_small>(false, d, "f.cpp", 1, tool_error, a, one, unread_text(), one);
    call_check_impl<plain_message>(false, d, "f.cpp", 1, tool_warning);
#elif defined(RAVIX_TEXTS_MISSING)
    call_check_impl<check_equal>(false, d, "f.cpp", 1, tool_error, a, one, a);
#elif defined(RAVIX_TEXTS_SWAPPED)
    call_check_impl<check_ge>(false, d, "f.cpp", 1, tool_error, one, a, a, one);
#elif defined(RAVIX_TEXTS_EXTRA)
    call_check_impl<check_predicate>(false, d, "f.cpp", 1, tool_error, a);
#endif
}
