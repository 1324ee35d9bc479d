// How the value checks compare their operands: C strings of every character
// type by content, integers of different signedness by value, anything else
// with its own operators; and the closeness of floating-point values.
#ifndef RAVIX_TEST_CHECK_COMPARISON_HPP
#define RAVIX_TEST_CHECK_COMPARISON_HPP

#include <ravix/test/test_tools.hpp>
#include <ravix/test/text_traits.hpp>

#include <cstddef>
#include <type_traits>

namespace ravix {
namespace test_tools {
namespace tt_detail {

// ---- the operand as compared and shown -------------------------------------

// A scalar is taken by value, without volatile: a volatile operand and a
// bit-field are then compared and printed as plain values.
template <typename T>
using operand_type = typename std::conditional<std::is_scalar<T>::value,
                                               typename std::remove_cv<T>::type, T const&>::type;
template <typename T> operand_type<T> operand(T const& value) { return value; }

// ---- kinds of operands -------------------------------------------------------

// The character type of a C string, void for anything else.
template <typename T> struct cstring_char { typedef void type; };
template <typename C> struct cstring_char<C*> {
    typedef typename std::conditional<is_character<typename std::remove_cv<C>::type>::value,
                                      typename std::remove_cv<C>::type, void>::type type;
};

template <typename T>
struct is_plain_integer
    : std::integral_constant<bool, std::is_integral<T>::value && !std::is_same<T, bool>::value> {};

enum comparison_kind {
    cmp_plain,          // the operands' own operators
    cmp_cstrings,       // two C strings: by content, a null one first, two nulls equal
    cmp_cstring_string, // a C string and a string object: by content, a null one first
    cmp_string_cstring,
    cmp_mixed_signs // integers of different signedness: by value, -1 is not 0xFFFFFFFF
};

template <typename L, typename R> struct comparison_of {
    typedef typename std::decay<L>::type l;
    typedef typename std::decay<R>::type r;
    typedef typename cstring_char<l>::type l_cstring;
    typedef typename cstring_char<r>::type r_cstring;
    static bool const l_void = std::is_void<l_cstring>::value;
    static bool const r_void = std::is_void<r_cstring>::value;
    static comparison_kind const value =
        !l_void && std::is_same<l_cstring, r_cstring>::value ? cmp_cstrings
        : !l_void && std::is_same<l_cstring, typename string_char<r>::type>::value
            ? cmp_cstring_string
        : !r_void && std::is_same<r_cstring, typename string_char<l>::type>::value
            ? cmp_string_cstring
        : is_plain_integer<l>::value && is_plain_integer<r>::value &&
                std::is_signed<l>::value != std::is_signed<r>::value
            ? cmp_mixed_signs
            : cmp_plain;
};

template <comparison_kind K> using comparison_tag = std::integral_constant<comparison_kind, K>;
template <check_type CT> using check_tag = std::integral_constant<check_type, CT>;

// ---- the operators -----------------------------------------------------------

template <typename L, typename R> bool apply(L const& l, R const& r, check_tag<check_equal>) {
    return l == r;
}
template <typename L, typename R> bool apply(L const& l, R const& r, check_tag<check_ne>) {
    return l != r;
}
template <typename L, typename R> bool apply(L const& l, R const& r, check_tag<check_lt>) {
    return l < r;
}
template <typename L, typename R> bool apply(L const& l, R const& r, check_tag<check_le>) {
    return l <= r;
}
template <typename L, typename R> bool apply(L const& l, R const& r, check_tag<check_gt>) {
    return l > r;
}
template <typename L, typename R> bool apply(L const& l, R const& r, check_tag<check_ge>) {
    return l >= r;
}

// ---- the order of the special kinds, as the sign of an int --------------------

template <typename C> int order_cstrings(C const* l, C const* r) {
    if (!l || !r)
        return (l ? 1 : 0) - (r ? 1 : 0);
    std::size_t const l_size = text_length(l);
    std::size_t const r_size = text_length(r);
    int const common = compare_units(l, r, l_size < r_size ? l_size : r_size);
    return common != 0 ? common : (l_size > r_size) - (l_size < r_size);
}
// As the string's own compare(l) orders them, with its traits.
template <typename C, typename S> int order_cstring_string(C const* l, S const& r) {
    if (!l)
        return -1;
    typedef typename S::traits_type traits;
    std::size_t const l_size = traits::length(l);
    std::size_t const r_size = r.size();
    int const common = traits::compare(l, r.data(), l_size < r_size ? l_size : r_size);
    return common != 0 ? common : (l_size > r_size) - (l_size < r_size);
}

template <typename T> bool is_negative(T value, std::true_type /* signed */) { return value < 0; }
template <typename T> bool is_negative(T, std::false_type) { return false; }

template <typename L, typename R> int order_mixed_signs(L l, R r) {
    bool const l_negative = is_negative(l, std::is_signed<L>());
    bool const r_negative = is_negative(r, std::is_signed<R>());
    if (l_negative != r_negative)
        return l_negative ? -1 : 1;
    typedef typename std::common_type<typename std::make_unsigned<L>::type,
                                      typename std::make_unsigned<R>::type>::type wide;
    return (static_cast<wide>(l) > static_cast<wide>(r)) -
           (static_cast<wide>(l) < static_cast<wide>(r));
}

template <typename L, typename R>
int order_of(L const& l, R const& r, comparison_tag<cmp_cstrings>) {
    return order_cstrings(l, r);
}
template <typename L, typename R>
int order_of(L const& l, R const& r, comparison_tag<cmp_cstring_string>) {
    return order_cstring_string(l, r);
}
template <typename L, typename R>
int order_of(L const& l, R const& r, comparison_tag<cmp_string_cstring>) {
    return -order_cstring_string(r, l);
}
template <typename L, typename R>
int order_of(L const& l, R const& r, comparison_tag<cmp_mixed_signs>) {
    return order_mixed_signs(l, r);
}

template <check_type CT, typename L, typename R>
bool compare_values(L const& l, R const& r, comparison_tag<cmp_plain>) {
    return apply(l, r, check_tag<CT>());
}
template <check_type CT, typename L, typename R, comparison_kind K>
bool compare_values(L const& l, R const& r, comparison_tag<K> kind) {
    return apply(order_of(l, r, kind), 0, check_tag<CT>());
}

// Whether l CT r holds, CT being check_equal or one of check_ne ... check_ge.
template <check_type CT, typename L, typename R> bool compare_values(L const& l, R const& r) {
    return compare_values<CT>(l, r, comparison_tag<comparison_of<L, R>::value>());
}

template <typename L, typename R> bool equal_values(L const& l, R const& r) {
    return compare_values<check_equal>(l, r);
}

// ---- closeness -------------------------------------------------------------

template <typename A, typename B>
using floating_of =
    typename std::conditional<std::is_floating_point<typename std::common_type<A, B>::type>::value,
                              typename std::common_type<A, B>::type, double>::type;

template <typename F> F magnitude(F x) { return x < F(0) ? -x : x; }
// Without <cmath>: an infinity or a NaN minus itself is a NaN.
template <typename F> bool is_finite(F x) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_isfinite(x);
#else
    return x - x == F(0);
#endif
}

// The difference may be at most pct percent of each of the two values. Only
// equal infinities are close; an infinity is far from every finite value,
// and NaN from everything.
template <typename L, typename R, typename T>
bool close_values(L const& l, R const& r, T const& pct) {
    typedef floating_of<L, R> F;
    F const a = static_cast<F>(l);
    F const b = static_cast<F>(r);
    if (a == b)
        return true;
    if (!is_finite(a) || !is_finite(b))
        return false;
    F const diff = magnitude(a - b);
    F const fraction = static_cast<F>(pct) / F(100);
    return diff <= fraction * magnitude(a) && diff <= fraction * magnitude(b);
}

template <typename V, typename T> bool small_value(V const& v, T const& tolerance) {
    typedef floating_of<V, T> F;
    return magnitude(static_cast<F>(v)) <= static_cast<F>(tolerance);
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
