// print_log_value: how a check shows a value in its message. Specialise it
// for a type of your own to choose how that type is shown.
#ifndef RAVIX_TEST_PRINT_LOG_VALUE_HPP
#define RAVIX_TEST_PRINT_LOG_VALUE_HPP

//
// The forms are found from what a type offers, never from which standard
// headers were included, so that a type is shown the same way by every file
// of a module: floating-point values, strings of char16_t, char32_t and
// char8_t, the standard smart pointers, anything with an operator<<, other
// smart pointers (element_type and get()), enumerations, optionals
// (has_value() and operator*), ranges (begin and end, as members or found by
// their arguments) and tuples (std::tuple_size and get).
#include <ravix/test/export.hpp>
#include <ravix/test/index_list.hpp>
#include <ravix/test/text_stream.hpp>
#include <ravix/test/text_traits.hpp>

#include <cstddef>
#include <iosfwd>
#include <type_traits>

// A few names of the standard library are needed by name: std::tuple_size,
// which tells tuples; std::nullopt_t, shown as nullopt (it offers nothing to
// find it by); and the standard smart pointers, whose operator<< needs the
// whole stream. Where the standard library is known to declare them
// plainly in namespace std they are declared here, which costs nothing;
// elsewhere they come from their headers.
#if defined(__GLIBCXX__) && !_GLIBCXX_INLINE_VERSION
namespace std {
template <typename T> struct tuple_size;
template <typename T> class shared_ptr;
template <typename T, typename D> class unique_ptr;
#if __cplusplus >= 201703L
struct nullopt_t;
#define RAVIX_TT_HAS_NULLOPT 1
#endif
} // namespace std
#else
#include <memory>
#include <utility>
#if __cplusplus >= 201703L && defined(__has_include)
#if __has_include(<optional>)
#include <optional>
#define RAVIX_TT_HAS_NULLOPT 1
#endif
#endif
#endif

namespace ravix {
namespace test_tools {
namespace tt_detail {

// Shortest text that reads back as the same value (0.1 + 0.2 as
// 0.30000000000000004).
RAVIX_TEST_API void print_floating(std::ostream& os, float value);
RAVIX_TEST_API void print_floating(std::ostream& os, double value);
RAVIX_TEST_API void print_floating(std::ostream& os, long double value);
// Written in place of a value whose type has no operator<< and no form below.
RAVIX_TEST_API void print_unprintable(std::ostream& os);
// UTF-16, UTF-32 and UTF-8 code units as UTF-8; a unit that is not valid
// there as \uXXXX (\UXXXXXXXX above 0xFFFF).
RAVIX_TEST_API void print_units(std::ostream& os, char16_t const* begin, char16_t const* end);
RAVIX_TEST_API void print_units(std::ostream& os, char32_t const* begin, char32_t const* end);
RAVIX_TEST_API void print_utf8_units(std::ostream& os, unsigned char const* begin,
                                     unsigned char const* end);
// Separators and brackets of the composite forms.
RAVIX_TEST_API void print_text(std::ostream& os, char const* text);
// ", ...} (40 elements)" after a range cut short.
RAVIX_TEST_API void print_range_end(std::ostream& os, std::size_t count);
// How many elements of a range are shown before the rest is cut.
std::size_t const shown_range_elements = 16;

template <typename T> struct print_log_value;

template <typename T> void print_with_printer_of(std::ostream& os, T const& t);

// Shows a value inside a longer text, leaving the stream's formatting as it
// was (the character printers switch it to hexadecimal).
RAVIX_TEST_API unsigned long format_flags(std::ostream& os);
RAVIX_TEST_API void restore_format_flags(std::ostream& os, unsigned long flags);
template <typename T> void print_keeping_format(std::ostream& os, T const& value) {
    unsigned long const flags = format_flags(os);
    print_with_printer_of(os, value);
    restore_format_flags(os, flags);
}

// ---- the forms, found from what a type offers ------------------------------

template <typename T> struct is_unicode_char : std::false_type {};
template <> struct is_unicode_char<char16_t> : std::true_type {};
template <> struct is_unicode_char<char32_t> : std::true_type {};
#if defined(__cpp_char8_t)
template <> struct is_unicode_char<char8_t> : std::true_type {};
#endif

template <typename T>
using is_unicode_string =
    is_unicode_char<typename std::remove_cv<typename string_char<T>::type>::type>;

// The standard ones are shown as their pointer before any operator<< is
// looked for; a type of the user's that merely looks like one keeps its own
// operator<<.
template <typename T> struct is_standard_smart_pointer : std::false_type {};
template <typename T> struct is_standard_smart_pointer<std::shared_ptr<T>> : std::true_type {};
template <typename T, typename D>
struct is_standard_smart_pointer<std::unique_ptr<T, D>> : std::true_type {};

template <typename T, typename = void> struct is_smart_pointer : std::false_type {};
template <typename T>
struct is_smart_pointer<
    T, typename make_void<typename T::element_type, decltype(std::declval<T const&>().get())>::type>
    : std::is_pointer<decltype(std::declval<T const&>().get())> {};

template <typename T, typename = void> struct has_error_type : std::false_type {};
template <typename T>
struct has_error_type<T, typename make_void<typename T::error_type>::type> : std::true_type {};

// Not what holds an error instead of a value, as std::expected.
template <typename T, typename = void> struct is_optional : std::false_type {};
template <typename T>
struct is_optional<
    T, typename make_void<typename T::value_type,
                          decltype(static_cast<bool>(std::declval<T const&>().has_value())),
                          decltype(*std::declval<T const&>())>::type>
    : std::integral_constant<bool, !has_error_type<T>::value> {};

namespace range_lookup {
// Found by argument only, as a range-based for finds them.
template <typename T, typename = void> struct free_begin_end : std::false_type {};
template <typename T>
struct free_begin_end<T, typename make_void<decltype(begin(std::declval<T const&>())),
                                            decltype(end(std::declval<T const&>()))>::type>
    : std::true_type {};
} // namespace range_lookup

template <typename T, typename = void> struct member_begin_end : std::false_type {};
template <typename T>
struct member_begin_end<T, typename make_void<decltype(std::declval<T const&>().begin()),
                                              decltype(std::declval<T const&>().end())>::type>
    : std::true_type {};

template <typename T>
struct is_range
    : std::integral_constant<bool, std::is_array<T>::value || member_begin_end<T>::value ||
                                       range_lookup::free_begin_end<T>::value> {};

template <typename T, typename = void> struct is_tuple_like : std::false_type {};
template <typename T>
struct is_tuple_like<T, typename make_void<decltype(std::tuple_size<T>::value)>::type>
    : std::true_type {};

enum printing_kind_value {
    print_as_floating,
    print_as_unicode_string,
    print_as_smart_pointer,
    print_with_operator,
    print_as_enum,
    print_as_optional,
    print_as_range,
    print_as_tuple,
    print_as_unprintable
};

// A range that is also tuple-like (std::array) is shown as a range.
template <typename T>
using printing_kind =
    std::integral_constant<printing_kind_value,
                           std::is_floating_point<T>::value      ? print_as_floating
                           : is_unicode_string<T>::value         ? print_as_unicode_string
                           : is_standard_smart_pointer<T>::value ? print_as_smart_pointer
                           : has_output_operator<T>::value       ? print_with_operator
                           : is_smart_pointer<T>::value          ? print_as_smart_pointer
                           : std::is_enum<T>::value              ? print_as_enum
                           : is_optional<T>::value               ? print_as_optional
                           : is_range<T>::value                  ? print_as_range
                           : is_tuple_like<T>::value             ? print_as_tuple
                                                                 : print_as_unprintable>;

template <printing_kind_value K>
using printing_tag = std::integral_constant<printing_kind_value, K>;

template <typename T>
void print_value(std::ostream& os, T const& t, printing_tag<print_as_floating>) {
    print_floating(os, t);
}

inline void print_string_units(std::ostream& os, char16_t const* p, std::size_t n) {
    print_units(os, p, p + n);
}
inline void print_string_units(std::ostream& os, char32_t const* p, std::size_t n) {
    print_units(os, p, p + n);
}
#if defined(__cpp_char8_t)
// Inline: the library itself may be built before char8_t.
inline void print_string_units(std::ostream& os, char8_t const* p, std::size_t n) {
    unsigned char const* const units = reinterpret_cast<unsigned char const*>(p);
    print_utf8_units(os, units, units + n);
}
#endif
template <typename T>
void print_value(std::ostream& os, T const& t, printing_tag<print_as_unicode_string>) {
    print_string_units(os, t.data(), t.size());
}

// As std::shared_ptr shows itself: the pointer.
template <typename T>
void print_value(std::ostream& os, T const& t, printing_tag<print_as_smart_pointer>) {
    text_stream(os) << t.get();
}
template <typename T>
void print_value(std::ostream& os, T const& t, printing_tag<print_with_operator>) {
    text_stream(os) << t;
}
template <typename T> void print_value(std::ostream& os, T const& t, printing_tag<print_as_enum>) {
    // Unary + shows a character-sized underlying value as a number too.
    text_stream(os) << +static_cast<typename std::underlying_type<T>::type>(t);
}
// The value, or nullopt.
template <typename T>
void print_value(std::ostream& os, T const& t, printing_tag<print_as_optional>) {
    if (t.has_value())
        print_keeping_format(os, *t);
    else
        print_text(os, "nullopt");
}

// {1, 2, 3}; past shown_range_elements, {1, 2, ..., 16, ...} (40 elements).
template <typename T> void print_value(std::ostream& os, T const& t, printing_tag<print_as_range>) {
    std::size_t count = 0;
    print_text(os, "{");
    for (auto const& element : t) {
        if (count < shown_range_elements) {
            if (count > 0)
                print_text(os, ", ");
            print_keeping_format(os, element);
        }
        ++count;
    }
    if (count > shown_range_elements)
        print_range_end(os, count);
    else
        print_text(os, "}");
}

namespace tuple_lookup {
// Makes get<I>(t) name a template, so that the get of the tuple's own
// namespace is found by its argument.
struct not_a_tuple {};
template <std::size_t I> void get(not_a_tuple);
template <std::size_t I, typename Tuple> void print_element(std::ostream& os, Tuple const& t) {
    if (I != 0)
        print_text(os, ", ");
    print_keeping_format(os, get<I>(t));
}
} // namespace tuple_lookup

template <typename Tuple, std::size_t... I>
void print_elements(std::ostream& os, Tuple const& t, index_list<I...>) {
    int const expand[] = {0, (tuple_lookup::print_element<I>(os, t), 0)...};
    (void)expand;
}
template <typename T> void print_value(std::ostream& os, T const& t, printing_tag<print_as_tuple>) {
    print_text(os, "(");
    print_elements(os, t, make_index_list<std::tuple_size<T>::value>());
    print_text(os, ")");
}
template <typename T>
void print_value(std::ostream& os, T const&, printing_tag<print_as_unprintable>) {
    print_unprintable(os);
}

// ---- the printers ----------------------------------------------------------

template <typename T> struct print_log_value {
    void operator()(std::ostream& os, T const& t) { print_value(os, t, printing_kind<T>()); }
};

template <> struct RAVIX_TEST_API print_log_value<char> {
    void operator()(std::ostream& os, char c);
};
template <> struct RAVIX_TEST_API print_log_value<unsigned char> {
    void operator()(std::ostream& os, unsigned char c);
};
// A small number, not a character.
template <> struct print_log_value<signed char> {
    void operator()(std::ostream& os, signed char c) { text_stream(os) << static_cast<int>(c); }
};
template <> struct RAVIX_TEST_API print_log_value<char const*> {
    void operator()(std::ostream& os, char const* s);
};
template <> struct RAVIX_TEST_API print_log_value<wchar_t const*> {
    void operator()(std::ostream& os, wchar_t const* s);
};
template <> struct RAVIX_TEST_API print_log_value<char16_t const*> {
    void operator()(std::ostream& os, char16_t const* s);
};
template <> struct RAVIX_TEST_API print_log_value<char32_t const*> {
    void operator()(std::ostream& os, char32_t const* s);
};
template <> struct print_log_value<decltype(nullptr)> {
    void operator()(std::ostream& os, decltype(nullptr)) { print_text(os, "nullptr"); }
};
#if defined(RAVIX_TT_HAS_NULLOPT)
template <> struct print_log_value<std::nullopt_t> {
    void operator()(std::ostream& os, std::nullopt_t const&) { print_text(os, "nullopt"); }
};
#endif

#if defined(__cpp_char8_t)
template <> struct print_log_value<char8_t const*> {
    void operator()(std::ostream& os, char8_t const* s) {
        if (!s) {
            print_text(os, "null string");
            return;
        }
        print_string_units(os, s, text_length(s));
    }
};
#endif

// The printer a value of type T is shown with: character arrays and
// non-constant character pointers are shown as the strings they hold.
template <typename T> struct printer_of { typedef print_log_value<T> type; };
template <typename T> struct printer_of<T const> : printer_of<T> {};
template <typename T> struct printer_of<T volatile> : printer_of<T> {};
template <typename T> struct printer_of<T const volatile> : printer_of<T> {};
template <typename C> struct string_printer_of { typedef print_log_value<C const*> type; };
template <> struct printer_of<char*> : string_printer_of<char> {};
template <> struct printer_of<wchar_t*> : string_printer_of<wchar_t> {};
template <> struct printer_of<char16_t*> : string_printer_of<char16_t> {};
template <> struct printer_of<char32_t*> : string_printer_of<char32_t> {};
template <std::size_t N> struct printer_of<char[N]> : string_printer_of<char> {};
template <std::size_t N> struct printer_of<char const[N]> : string_printer_of<char> {};
template <std::size_t N> struct printer_of<wchar_t[N]> : string_printer_of<wchar_t> {};
template <std::size_t N> struct printer_of<wchar_t const[N]> : string_printer_of<wchar_t> {};
template <std::size_t N> struct printer_of<char16_t[N]> : string_printer_of<char16_t> {};
template <std::size_t N> struct printer_of<char16_t const[N]> : string_printer_of<char16_t> {};
template <std::size_t N> struct printer_of<char32_t[N]> : string_printer_of<char32_t> {};
template <std::size_t N> struct printer_of<char32_t const[N]> : string_printer_of<char32_t> {};
#if defined(__cpp_char8_t)
template <> struct printer_of<char8_t*> : string_printer_of<char8_t> {};
template <std::size_t N> struct printer_of<char8_t[N]> : string_printer_of<char8_t> {};
template <std::size_t N> struct printer_of<char8_t const[N]> : string_printer_of<char8_t> {};
#endif

template <typename T> void print_with_printer_of(std::ostream& os, T const& t) {
    typename printer_of<T>::type printer;
    printer(os, t);
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
