// The string streams behind basic_wrap_stringstream.
#include <ravix/test/wrap_stringstream.hpp>

#include <ostream>
#include <sstream>
#include <string>

namespace ravix {

template <typename CharT> struct basic_wrap_stringstream<CharT>::buffers {
    std::basic_ostringstream<CharT> stream;
    std::basic_string<CharT> str;
};

template <typename CharT>
basic_wrap_stringstream<CharT>::basic_wrap_stringstream()
    : m_buffers(new buffers()), m_os(&m_buffers->stream) {}

template <typename CharT> basic_wrap_stringstream<CharT>::~basic_wrap_stringstream() {
    delete m_buffers;
}

template <typename CharT>
typename basic_wrap_stringstream<CharT>::wrapped_stream& basic_wrap_stringstream<CharT>::stream() {
    return m_buffers->stream;
}

template <typename CharT> std::basic_string<CharT> const& basic_wrap_stringstream<CharT>::str() {
    m_buffers->str = m_buffers->stream.str();
    return m_buffers->str;
}

template <typename CharT> void basic_wrap_stringstream<CharT>::reset() {
    wrapped_stream& s = m_buffers->stream;
    s.str(std::basic_string<CharT>());
    s.clear();
    s.flags(std::ios_base::skipws | std::ios_base::dec);
    s.precision(6);
    s.width(0);
    s.fill(s.widen(' '));
    m_buffers->str.clear();
}

template <typename CharT>
basic_wrap_stringstream<CharT>&
basic_wrap_stringstream<CharT>::operator<<(std::ios_base& (*manip)(std::ios_base&)) {
    m_buffers->stream << manip;
    return *this;
}

template <typename CharT>
basic_wrap_stringstream<CharT>& basic_wrap_stringstream<CharT>::operator<<(
    std::basic_ostream<CharT>& (*manip)(std::basic_ostream<CharT>&)) {
    m_buffers->stream << manip;
    return *this;
}

template class basic_wrap_stringstream<char>;
template class basic_wrap_stringstream<wchar_t>;

} // namespace ravix
