// print_log_value: how a check shows a value in its message. Specialise it
// for a type of your own to choose how that type is shown.
#ifndef RAVIX_TEST_PRINT_LOG_VALUE_HPP
#define RAVIX_TEST_PRINT_LOG_VALUE_HPP

#include <ravix/test/export.hpp>

#include <cstddef>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#if __cplusplus >= 201703L && defined(__has_include)
#if __has_include(<optional>) && __has_include(<string_view>)
#include <optional>
#include <string_view>
#define RAVIX_TT_HAS_OPTIONAL 1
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
// How many elements of a range are shown before the rest is cut.
std::size_t const shown_range_elements = 16;

template <typename T> struct print_log_value;

template <typename T> void print_with_printer_of(std::ostream& os, T const& t);

// Shows a value inside a longer text, leaving the stream's formatting as it
// was (the character printers switch it to hexadecimal).
template <typename T> void print_keeping_format(std::ostream& os, T const& value) {
    std::ios_base::fmtflags const flags = os.flags();
    print_with_printer_of(os, value);
    os.flags(flags);
}

template <typename... T> struct make_void { typedef void type; };

template <typename T, typename = void> struct has_output_operator : std::false_type {};
template <typename T>
struct has_output_operator<T, typename make_void<decltype(std::declval<std::ostream&>()
                                                          << std::declval<T const&>())>::type>
    : std::true_type {};

template <typename T, typename = void> struct is_range : std::false_type {};
template <typename T>
struct is_range<T, typename make_void<decltype(std::begin(std::declval<T const&>())),
                                      decltype(std::end(std::declval<T const&>()))>::type>
    : std::true_type {};

template <typename T> struct is_tuple_like : std::false_type {};
template <typename A, typename B> struct is_tuple_like<std::pair<A, B>> : std::true_type {};
template <typename... T> struct is_tuple_like<std::tuple<T...>> : std::true_type {};

enum printing_kind_value {
    print_as_floating,
    print_with_operator,
    print_as_enum,
    print_as_tuple,
    print_as_range,
    print_as_unprintable
};

template <typename T>
using printing_kind = std::integral_constant<printing_kind_value,
                                             std::is_floating_point<T>::value ? print_as_floating
                                             : has_output_operator<T>::value  ? print_with_operator
                                             : std::is_enum<T>::value         ? print_as_enum
                                             : is_tuple_like<T>::value        ? print_as_tuple
                                             : is_range<T>::value             ? print_as_range
                                                                  : print_as_unprintable>;

template <printing_kind_value K>
using printing_tag = std::integral_constant<printing_kind_value, K>;

template <typename T>
void print_value(std::ostream& os, T const& t, printing_tag<print_as_floating>) {
    print_floating(os, t);
}
template <typename T>
void print_value(std::ostream& os, T const& t, printing_tag<print_with_operator>) {
    os << t;
}
template <typename T> void print_value(std::ostream& os, T const& t, printing_tag<print_as_enum>) {
    // Unary + shows a character-sized underlying value as a number too.
    os << +static_cast<typename std::underlying_type<T>::type>(t);
}

template <typename Tuple, std::size_t... I>
void print_elements(std::ostream& os, Tuple const& t, std::index_sequence<I...>) {
    int const expand[] = {
        0, (os << (I == 0 ? "" : ", "), print_keeping_format(os, std::get<I>(t)), 0)...};
    (void)expand;
}
template <typename T> void print_value(std::ostream& os, T const& t, printing_tag<print_as_tuple>) {
    os << '(';
    print_elements(os, t, std::make_index_sequence<std::tuple_size<T>::value>());
    os << ')';
}

// {1, 2, 3}; past shown_range_elements, {1, 2, ..., 16, ...} (40 elements).
template <typename T> void print_value(std::ostream& os, T const& t, printing_tag<print_as_range>) {
    std::size_t count = 0;
    os << '{';
    for (auto const& element : t) {
        if (count < shown_range_elements) {
            if (count > 0)
                os << ", ";
            print_keeping_format(os, element);
        }
        ++count;
    }
    if (count > shown_range_elements)
        os << ", ...} (" << count << " elements)";
    else
        os << '}';
}
template <typename T>
void print_value(std::ostream& os, T const&, printing_tag<print_as_unprintable>) {
    print_unprintable(os);
}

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
    void operator()(std::ostream& os, signed char c) { os << static_cast<int>(c); }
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
template <> struct print_log_value<std::nullptr_t> {
    void operator()(std::ostream& os, std::nullptr_t) { os << "nullptr"; }
};
// As std::shared_ptr shows itself: the pointer.
template <typename T, typename D> struct print_log_value<std::unique_ptr<T, D>> {
    void operator()(std::ostream& os, std::unique_ptr<T, D> const& p) { os << p.get(); }
};
template <typename Traits, typename Alloc>
struct print_log_value<std::basic_string<char16_t, Traits, Alloc>> {
    void operator()(std::ostream& os, std::basic_string<char16_t, Traits, Alloc> const& s) {
        print_units(os, s.data(), s.data() + s.size());
    }
};
template <typename Traits, typename Alloc>
struct print_log_value<std::basic_string<char32_t, Traits, Alloc>> {
    void operator()(std::ostream& os, std::basic_string<char32_t, Traits, Alloc> const& s) {
        print_units(os, s.data(), s.data() + s.size());
    }
};

#if defined(RAVIX_TT_HAS_OPTIONAL)
template <typename Traits> struct print_log_value<std::basic_string_view<char16_t, Traits>> {
    void operator()(std::ostream& os, std::basic_string_view<char16_t, Traits> s) {
        print_units(os, s.data(), s.data() + s.size());
    }
};
template <typename Traits> struct print_log_value<std::basic_string_view<char32_t, Traits>> {
    void operator()(std::ostream& os, std::basic_string_view<char32_t, Traits> s) {
        print_units(os, s.data(), s.data() + s.size());
    }
};
// The value, or nullopt.
template <typename T> struct print_log_value<std::optional<T>> {
    void operator()(std::ostream& os, std::optional<T> const& o) {
        if (o)
            print_keeping_format(os, *o);
        else
            os << "nullopt";
    }
};
template <> struct print_log_value<std::nullopt_t> {
    void operator()(std::ostream& os, std::nullopt_t) { os << "nullopt"; }
};
#endif

#if defined(__cpp_char8_t)
// Inline: the library itself may be built before char8_t.
template <> struct print_log_value<char8_t const*> {
    void operator()(std::ostream& os, char8_t const* s) {
        if (!s) {
            os << "null string";
            return;
        }
        unsigned char const* const units = reinterpret_cast<unsigned char const*>(s);
        print_utf8_units(os, units, units + std::char_traits<char8_t>::length(s));
    }
};
template <typename Traits, typename Alloc>
struct print_log_value<std::basic_string<char8_t, Traits, Alloc>> {
    void operator()(std::ostream& os, std::basic_string<char8_t, Traits, Alloc> const& s) {
        unsigned char const* const units = reinterpret_cast<unsigned char const*>(s.data());
        print_utf8_units(os, units, units + s.size());
    }
};
#if defined(RAVIX_TT_HAS_OPTIONAL)
template <typename Traits> struct print_log_value<std::basic_string_view<char8_t, Traits>> {
    void operator()(std::ostream& os, std::basic_string_view<char8_t, Traits> s) {
        unsigned char const* const units = reinterpret_cast<unsigned char const*>(s.data());
        print_utf8_units(os, units, units + s.size());
    }
};
#endif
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
