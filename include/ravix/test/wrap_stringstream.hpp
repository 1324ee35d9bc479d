// basic_wrap_stringstream: an output string stream that hands out its
// content as a std::string.
#ifndef RAVIX_TEST_WRAP_STRINGSTREAM_HPP
#define RAVIX_TEST_WRAP_STRINGSTREAM_HPP

#include <sstream>
#include <string>

namespace ravix {

template <typename CharT> class basic_wrap_stringstream {
public:
    typedef std::basic_ostringstream<CharT> wrapped_stream;

    wrapped_stream& stream() { return m_stream; }
    std::basic_string<CharT> const& str() {
        m_str = m_stream.str();
        return m_str;
    }

    // Empties the stream and puts back the formatting of a new one, keeping
    // the buffers, so that a stream can be used again without allocating.
    void reset() {
        m_stream.str(std::basic_string<CharT>());
        m_stream.clear();
        m_stream.flags(std::ios_base::skipws | std::ios_base::dec);
        m_stream.precision(6);
        m_stream.width(0);
        m_stream.fill(m_stream.widen(' '));
        m_str.clear();
    }

    template <typename T> basic_wrap_stringstream& operator<<(T const& t) {
        m_stream << t;
        return *this;
    }
    // Manipulators such as std::hex and std::endl.
    basic_wrap_stringstream& operator<<(std::ios_base& (*manip)(std::ios_base&)) {
        m_stream << manip;
        return *this;
    }
    basic_wrap_stringstream&
    operator<<(std::basic_ostream<CharT>& (*manip)(std::basic_ostream<CharT>&)) {
        m_stream << manip;
        return *this;
    }

private:
    wrapped_stream m_stream;
    std::basic_string<CharT> m_str;
};

typedef basic_wrap_stringstream<char> wrap_stringstream;

} // namespace ravix

#endif
