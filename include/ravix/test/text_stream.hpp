// text_stream: writes into a std::ostream known only by its declaration.
// Every built-in type is written by the library, through the same overloads
// std::ostream offers, so that a value picks the same one and reads the
// same; a class type goes to its own operator<<. A test file needs no
// <ostream> to write messages or show values.
#ifndef RAVIX_TEST_TEXT_STREAM_HPP
#define RAVIX_TEST_TEXT_STREAM_HPP

#include <ravix/test/export.hpp>
#include <ravix/test/text_traits.hpp>

#include <cstddef>
#include <iosfwd>
#include <type_traits>

namespace ravix {
namespace test_tools {
namespace tt_detail {

template <typename T, typename = void> struct has_stream_operator : std::false_type {};
template <typename T>
struct has_stream_operator<T, typename make_void<decltype(std::declval<std::ostream&>()
                                                          << std::declval<T const&>())>::type>
    : std::true_type {};

template <typename T>
using is_class_like =
    std::integral_constant<bool, std::is_class<T>::value || std::is_union<T>::value>;

class RAVIX_TEST_API text_stream {
public:
    explicit text_stream(std::ostream& os) : m_os(&os) {}

    std::ostream& stream() const { return *m_os; }

    // The members and the char overloads of std::ostream, one for one.
    text_stream& operator<<(bool value);
    text_stream& operator<<(short value);
    text_stream& operator<<(unsigned short value);
    text_stream& operator<<(int value);
    text_stream& operator<<(unsigned int value);
    text_stream& operator<<(long value);
    text_stream& operator<<(unsigned long value);
    text_stream& operator<<(long long value);
    text_stream& operator<<(unsigned long long value);
    text_stream& operator<<(float value);
    text_stream& operator<<(double value);
    text_stream& operator<<(long double value);
    text_stream& operator<<(void const* value);
#if __cplusplus >= 201703L
    text_stream& operator<<(decltype(nullptr)) { return *this << "nullptr"; }
#endif
#if __cplusplus > 202002L
    text_stream& operator<<(void const volatile* value) {
        return *this << const_cast<void const*>(value);
    }
#endif
    text_stream& operator<<(std::streambuf* buffer);
    text_stream& operator<<(char value);
    text_stream& operator<<(signed char value);
    text_stream& operator<<(unsigned char value);
    text_stream& operator<<(char const* text);
    text_stream& operator<<(signed char const* text);
    text_stream& operator<<(unsigned char const* text);
#if __cplusplus > 201703L
    text_stream& operator<<(wchar_t) = delete;
    text_stream& operator<<(char16_t) = delete;
    text_stream& operator<<(char32_t) = delete;
    text_stream& operator<<(wchar_t const*) = delete;
    text_stream& operator<<(char16_t const*) = delete;
    text_stream& operator<<(char32_t const*) = delete;
#if defined(__cpp_char8_t)
    text_stream& operator<<(char8_t) = delete;
    text_stream& operator<<(char8_t const*) = delete;
#endif
#endif
    // Manipulators: std::hex, std::endl and the like.
    text_stream& operator<<(std::ios_base& (*manip)(std::ios_base&));
    text_stream& operator<<(std::ios& (*manip)(std::ios&));
    text_stream& operator<<(std::ostream& (*manip)(std::ostream&));

    // A class type with an operator<< of its own, or one of the standard's.
    template <typename T,
              typename std::enable_if<is_class_like<T>::value && has_stream_operator<T>::value,
                                      int>::type = 0>
    text_stream& operator<<(T const& value) {
        *m_os << value;
        return *this;
    }

private:
    std::ostream* m_os;
};

// Whether a value of type T can be written as the stream would write it.
template <typename T, typename = void> struct has_output_operator : std::false_type {};
template <typename T>
struct has_output_operator<
    T, typename make_void<decltype(std::declval<text_stream&>() << std::declval<T const&>())>::type>
    : std::true_type {};

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
