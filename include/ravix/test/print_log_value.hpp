// print_log_value: how a check shows a value in its message. Specialise it
// for a type of your own to choose how that type is shown.
#ifndef RAVIX_TEST_PRINT_LOG_VALUE_HPP
#define RAVIX_TEST_PRINT_LOG_VALUE_HPP

#include <cstddef>
#include <ostream>
#include <type_traits>
#include <utility>

namespace ravix {
namespace test_tools {
namespace tt_detail {

// Shortest text that reads back as the same value (0.1 + 0.2 as
// 0.30000000000000004).
void print_floating(std::ostream& os, float value);
void print_floating(std::ostream& os, double value);
void print_floating(std::ostream& os, long double value);
// Written in place of a value whose type has no operator<<.
void print_unprintable(std::ostream& os);

template <typename... T> struct make_void { typedef void type; };

template <typename T, typename = void> struct has_output_operator : std::false_type {};
template <typename T>
struct has_output_operator<T, typename make_void<decltype(std::declval<std::ostream&>()
                                                          << std::declval<T const&>())>::type>
    : std::true_type {};

template <typename T>
using printing_kind = std::integral_constant<int, std::is_floating_point<T>::value ? 0
                                                  : has_output_operator<T>::value  ? 1
                                                                                   : 2>;

template <typename T>
void print_value(std::ostream& os, T const& t, std::integral_constant<int, 0>) {
    print_floating(os, t);
}
template <typename T>
void print_value(std::ostream& os, T const& t, std::integral_constant<int, 1>) {
    os << t;
}
template <typename T> void print_value(std::ostream& os, T const&, std::integral_constant<int, 2>) {
    print_unprintable(os);
}

template <typename T> struct print_log_value {
    void operator()(std::ostream& os, T const& t) { print_value(os, t, printing_kind<T>()); }
};

template <> struct print_log_value<char> { void operator()(std::ostream& os, char c); };
template <> struct print_log_value<unsigned char> {
    void operator()(std::ostream& os, unsigned char c);
};
template <> struct print_log_value<char const*> {
    void operator()(std::ostream& os, char const* s);
};
template <> struct print_log_value<wchar_t const*> {
    void operator()(std::ostream& os, wchar_t const* s);
};
template <> struct print_log_value<std::nullptr_t> {
    void operator()(std::ostream& os, std::nullptr_t) { os << "nullptr"; }
};

// The printer a value of type T is shown with: character arrays and
// non-constant character pointers are shown as the strings they hold.
template <typename T> struct printer_of { typedef print_log_value<T> type; };
template <typename T> struct printer_of<T const> : printer_of<T> {};
template <typename T> struct printer_of<T volatile> : printer_of<T> {};
template <typename T> struct printer_of<T const volatile> : printer_of<T> {};
template <> struct printer_of<char*> { typedef print_log_value<char const*> type; };
template <> struct printer_of<wchar_t*> { typedef print_log_value<wchar_t const*> type; };
template <std::size_t N> struct printer_of<char[N]> { typedef print_log_value<char const*> type; };
template <std::size_t N>
struct printer_of<char const [N]> { typedef print_log_value<char const*> type; };
template <std::size_t N> struct printer_of<wchar_t[N]> {
    typedef print_log_value<wchar_t const*> type;
};
template <std::size_t N>
struct printer_of<wchar_t const [N]> { typedef print_log_value<wchar_t const*> type; };

template <typename T> void print_with_printer_of(std::ostream& os, T const& t) {
    typename printer_of<T>::type printer;
    printer(os, t);
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
