// light.hpp must not bring the heavy standard headers: each of them sets its
// include guard (libstdc++'s names), and none may be set after light.hpp
// alone. With RAVIX_LIGHT_GUARDS_SEEN the same headers are included, so that
// the guards are known to be the right names: every one must be set.
#include <ravix/test/light.hpp>

#if defined(RAVIX_LIGHT_GUARDS_SEEN)
#include <ios>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>
#if !defined(_GLIBCXX_STRING) || !defined(_GLIBCXX_OSTREAM) || !defined(_GLIBCXX_SSTREAM) ||       \
    !defined(_GLIBCXX_VECTOR) || !defined(_GLIBCXX_MEMORY) || !defined(_GLIBCXX_TUPLE) ||          \
    !defined(_GLIBCXX_IOS) || !defined(_GLIBCXX_STRING_VIEW) || !defined(_GLIBCXX_OPTIONAL) ||     \
    !defined(_GLIBCXX_ITERATOR)
#error "an include guard of the list is not the standard library's name"
#endif
#elif defined(__GLIBCXX__)
#if defined(_GLIBCXX_STRING) || defined(_GLIBCXX_STRING_VIEW)
#error "light.hpp includes <string> or <string_view>"
#endif
#if defined(_GLIBCXX_OSTREAM) || defined(_GLIBCXX_IOS) || defined(_GLIBCXX_SSTREAM)
#error "light.hpp includes <ostream>, <ios> or <sstream>"
#endif
#if defined(_GLIBCXX_VECTOR) || defined(_GLIBCXX_MEMORY) || defined(_GLIBCXX_TUPLE)
#error "light.hpp includes <vector>, <memory> or <tuple>"
#endif
#if defined(_GLIBCXX_OPTIONAL) || defined(_GLIBCXX_ITERATOR)
#error "light.hpp includes <optional> or <iterator>"
#endif
#endif

// What a test file on it needs compiles, warning-free.
int f(int x);
RAVIX_AUTO_TEST_CASE(one_case) { RAVIX_CHECK_EQUAL(f(1), 1); }
