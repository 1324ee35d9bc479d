// What the checks need to know about characters and strings, found from
// the types themselves so that no string header is needed to ask.
#ifndef RAVIX_TEST_TEXT_TRAITS_HPP
#define RAVIX_TEST_TEXT_TRAITS_HPP

#include <cstddef>
#include <type_traits>

namespace ravix {
namespace test_tools {
namespace tt_detail {

template <typename... T> struct make_void { typedef void type; };

template <typename C> struct is_character : std::false_type {};
template <> struct is_character<char> : std::true_type {};
template <> struct is_character<wchar_t> : std::true_type {};
template <> struct is_character<char16_t> : std::true_type {};
template <> struct is_character<char32_t> : std::true_type {};
#if defined(__cpp_char8_t)
template <> struct is_character<char8_t> : std::true_type {};
#endif

// The character type of a string object (anything with traits_type, data()
// and size(), as std::basic_string and std::basic_string_view), void for
// anything else.
template <typename T, typename = void> struct string_char { typedef void type; };
template <typename T>
struct string_char<T, typename make_void<typename T::traits_type::char_type,
                                         decltype(std::declval<T const&>().data()),
                                         decltype(std::declval<T const&>().size())>::type> {
    typedef typename T::traits_type::char_type type;
};

// The units of a C string compared as the standard's character traits
// compare them: char as unsigned char, the others as themselves.
template <typename C>
using compared_unit =
    typename std::conditional<std::is_same<C, char>::value, unsigned char, C>::type;

template <typename C> std::size_t text_length(C const* s) {
    std::size_t n = 0;
    while (s[n] != C())
        ++n;
    return n;
}
template <typename C> int compare_units(C const* l, C const* r, std::size_t n) {
    for (std::size_t i = 0; i != n; ++i) {
        compared_unit<C> const a = static_cast<compared_unit<C>>(l[i]);
        compared_unit<C> const b = static_cast<compared_unit<C>>(r[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}
#if defined(__GNUC__) || defined(__clang__)
inline std::size_t text_length(char const* s) { return __builtin_strlen(s); }
inline int compare_units(char const* l, char const* r, std::size_t n) {
    return n == 0 ? 0 : __builtin_memcmp(l, r, n);
}
#endif

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
