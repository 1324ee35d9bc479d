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

// The answer for a type is settled once per translation unit, when it is first asked for. The
// type's operator<< must therefore be declared before the first value of that type is written, or
// this stays false there.
template <typename T, typename = void> struct has_stream_operator : std::false_type {};
// Chosen over the primary template only when the << expression compiles; nothing is evaluated.
// make_void yields void, matching the defaulted second parameter.
template <typename T>
struct has_stream_operator<T, typename make_void<decltype(std::declval<std::ostream&>()
                                                          << std::declval<T const&>())>::type>
    : std::true_type {};

// The library's writers: each hands its value to the std::ostream overload
// of the same parameter type.
RAVIX_TEST_API void write_value(std::ostream& os, bool value);
// Narrow types keep their own writer because widening changes the text: under std::hex a 16-bit
// short of -1 reads ffff, while a 32-bit int of -1 reads ffffffff.
RAVIX_TEST_API void write_value(std::ostream& os, short value);
RAVIX_TEST_API void write_value(std::ostream& os, unsigned short value);
RAVIX_TEST_API void write_value(std::ostream& os, int value);
RAVIX_TEST_API void write_value(std::ostream& os, unsigned int value);
RAVIX_TEST_API void write_value(std::ostream& os, long value);
RAVIX_TEST_API void write_value(std::ostream& os, unsigned long value);
RAVIX_TEST_API void write_value(std::ostream& os, long long value);
RAVIX_TEST_API void write_value(std::ostream& os, unsigned long long value);
RAVIX_TEST_API void write_value(std::ostream& os, float value);
RAVIX_TEST_API void write_value(std::ostream& os, double value);
RAVIX_TEST_API void write_value(std::ostream& os, long double value);
RAVIX_TEST_API void write_value(std::ostream& os, void const* value);
RAVIX_TEST_API void write_value(std::ostream& os, std::streambuf* value);
RAVIX_TEST_API void write_value(std::ostream& os, char value);
RAVIX_TEST_API void write_value(std::ostream& os, signed char value);
RAVIX_TEST_API void write_value(std::ostream& os, unsigned char value);
RAVIX_TEST_API void write_value(std::ostream& os, char const* value);
RAVIX_TEST_API void write_value(std::ostream& os, signed char const* value);
RAVIX_TEST_API void write_value(std::ostream& os, unsigned char const* value);
RAVIX_TEST_API void write_value(std::ostream& os, std::ios_base& (*manip)(std::ios_base&));
RAVIX_TEST_API void write_value(std::ostream& os, std::ios& (*manip)(std::ios&));
RAVIX_TEST_API void write_value(std::ostream& os, std::ostream& (*manip)(std::ostream&));

// Unions are named apart because std::is_class is false for them.
template <typename T>
using is_class_like =
    std::integral_constant<bool, std::is_class<T>::value || std::is_union<T>::value>;

// A light handle that picks the overload here, in the including file, and leaves the formatting to
// write_value. It can be a temporary, as in text_stream(os) << t, since the operators are members
// and the object lives to the end of the full expression.
class text_stream {
public:
    explicit text_stream(std::ostream& os) : m_os(&os) {}

    std::ostream& stream() const { return *m_os; }

    // The members and the char overloads of std::ostream, one for one.
    text_stream& operator<<(bool value) {
        // The argument already has the exact type of one write_value overload, so the choice made
        // by this class is the one carried out. The other built-in overloads rely on the same
        // match.
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(short value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(unsigned short value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(int value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(unsigned int value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(long value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(unsigned long value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(long long value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(unsigned long long value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(float value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(double value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(long double value) {
        write_value(*m_os, value);
        return *this;
    }
    // Also takes pointers to other objects, such as int*, since conversion to void const* ranks
    // above conversion to bool. The address is written, not what it points to.
    text_stream& operator<<(void const* value) {
        write_value(*m_os, value);
        return *this;
    }
#if __cplusplus >= 201703L
    // A bare nullptr would otherwise be ambiguous between the pointer overloads. The literal goes
    // to the char const* overload, so this does not call itself.
    text_stream& operator<<(decltype(nullptr)) { return *this << "nullptr"; }
#endif
#if __cplusplus > 202002L
    // Without this overload a pointer to volatile converts only to bool and reads 1. The cast
    // drops volatile to reach the void const* overload instead of this one again; the pointer is
    // never dereferenced.
    text_stream& operator<<(void const volatile* value) {
        return *this << const_cast<void const*>(value);
    }
#endif
    // Writes the characters held in the buffer, where the void const* overload would write its
    // address.
    text_stream& operator<<(std::streambuf* buffer) {
        write_value(*m_os, buffer);
        return *this;
    }
    // An exact match, so 'A' reads A; promoted to int it would read 65 in ASCII.
    text_stream& operator<<(char value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(signed char value) {
        write_value(*m_os, value);
        return *this;
    }
    text_stream& operator<<(unsigned char value) {
        write_value(*m_os, value);
        return *this;
    }
    // Takes character arrays and literals too, ahead of void const*, which would show an address.
    // std::ostream requires a non-null, null-terminated text.
    text_stream& operator<<(char const* text) {
        write_value(*m_os, text);
        return *this;
    }
    text_stream& operator<<(signed char const* text) {
        write_value(*m_os, text);
        return *this;
    }
    text_stream& operator<<(unsigned char const* text) {
        write_value(*m_os, text);
        return *this;
    }
#if __cplusplus > 201703L
    // Deleted overloads still take part in the choice, so a wide character is refused instead of
    // being promoted and written as a number, and a wide string instead of being written as an
    // address. has_output_operator is then false for these types.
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
    text_stream& operator<<(std::ios_base& (*manip)(std::ios_base&)) {
        // Without the manipulator overloads a function such as std::hex would convert to bool and
        // read 1. The setting stays on the underlying stream after this object is gone.
        write_value(*m_os, manip);
        return *this;
    }
    text_stream& operator<<(std::ios& (*manip)(std::ios&)) {
        write_value(*m_os, manip);
        return *this;
    }
    // std::endl is a template; this exact parameter type lets the compiler deduce which instance
    // is meant.
    text_stream& operator<<(std::ostream& (*manip)(std::ostream&)) {
        write_value(*m_os, manip);
        return *this;
    }

    // A class type with an operator<< of its own, or one of the standard's.
    template <typename T,
              typename std::enable_if<is_class_like<T>::value && has_stream_operator<T>::value,
                                      int>::type = 0>
    text_stream& operator<<(T const& value) {
        *m_os << value;
        // Returning this object, not the result of the inner operator<<, keeps the rest of the
        // chain on the overloads above.
        return *this;
    }

private:
    // Not owned: the stream must outlive this object. Never null, as the constructor takes a
    // reference.
    std::ostream* m_os;
};

// Whether a value of type T can be written as the stream would write it.
template <typename T, typename = void> struct has_output_operator : std::false_type {};
// Asks text_stream, not std::ostream, so built-in types count even where only <iosfwd> is
// included. A class with no operator<< but an implicit conversion to int counts too, and is
// written as that int.
template <typename T>
struct has_output_operator<
    T, typename make_void<decltype(std::declval<text_stream&>() << std::declval<T const&>())>::type>
    : std::true_type {};

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
