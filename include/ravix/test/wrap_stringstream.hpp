// basic_wrap_stringstream: an output string stream that hands out its
// content as a std::string. The string stream itself lives in the library,
// so that a test file writes into one (predicate_result::message()) without
// <sstream>; include <sstream> and <string> to use stream() and str().
#ifndef RAVIX_TEST_WRAP_STRINGSTREAM_HPP
#define RAVIX_TEST_WRAP_STRINGSTREAM_HPP

#include <ravix/test/export.hpp>
#include <ravix/test/text_stream.hpp>

#include <iosfwd>

namespace ravix {

namespace test_tools {
namespace tt_detail {
// A value written into a wide stream goes to the stream's own operators.
template <typename CharT, typename T>
void write_wrapped(std::basic_ostream<CharT>& os, T const& t) {
    os << t;
}
template <typename T> void write_wrapped(std::ostream& os, T const& t) { text_stream(os) << t; }
} // namespace tt_detail
} // namespace test_tools

// Made for char and wchar_t.
template <typename CharT> class RAVIX_TEST_API basic_wrap_stringstream {
public:
    typedef std::basic_ostringstream<CharT> wrapped_stream;

    basic_wrap_stringstream();
    ~basic_wrap_stringstream();
    basic_wrap_stringstream(basic_wrap_stringstream const&) = delete;
    basic_wrap_stringstream& operator=(basic_wrap_stringstream const&) = delete;

    wrapped_stream& stream();
    std::basic_string<CharT> const& str();

    // Empties the stream and puts back the formatting of a new one, keeping
    // the buffers, so that a stream can be used again without allocating.
    void reset();

    template <typename T> basic_wrap_stringstream& operator<<(T const& t) {
        test_tools::tt_detail::write_wrapped(*m_os, t);
        return *this;
    }
    // Manipulators such as std::hex and std::endl.
    basic_wrap_stringstream& operator<<(std::ios_base& (*manip)(std::ios_base&));
    basic_wrap_stringstream&
    operator<<(std::basic_ostream<CharT>& (*manip)(std::basic_ostream<CharT>&));

private:
    struct buffers;
    buffers* m_buffers;
    std::basic_ostream<CharT>* m_os; // the stream of m_buffers
};

extern template class basic_wrap_stringstream<char>;
extern template class basic_wrap_stringstream<wchar_t>;

typedef basic_wrap_stringstream<char> wrap_stringstream;

} // namespace ravix

#endif
