// basic_wrap_stringstream: an output string stream that hands out its
// content as a std::string.
#ifndef RAVIX_TEST_WRAP_STRINGSTREAM_HPP
#define RAVIX_TEST_WRAP_STRINGSTREAM_HPP

#include <sstream>
#include <string>

namespace ravix {

template <typename CharT>
class basic_wrap_stringstream {
public:
    typedef std::basic_ostringstream<CharT> wrapped_stream;

    wrapped_stream& stream() { return m_stream; }
    std::basic_string<CharT> const& str() {
        m_str = m_stream.str();
        return m_str;
    }

    template <typename T>
    basic_wrap_stringstream& operator<<(T const& t) {
        m_stream << t;
        return *this;
    }

private:
    wrapped_stream m_stream;
    std::basic_string<CharT> m_str;
};

typedef basic_wrap_stringstream<char> wrap_stringstream;

} // namespace ravix

#endif
