// basic_cstring: a non-owning range of characters, the type of every name,
// file name and text piece passed between the parts of the library.
#ifndef RAVIX_TEST_BASIC_CSTRING_HPP
#define RAVIX_TEST_BASIC_CSTRING_HPP

#include <ravix/test/export.hpp>
#include <ravix/test/text_traits.hpp>

#include <cstddef>
#include <iosfwd>
#include <type_traits>

namespace ravix {
namespace unit_test {

template <typename CharT> class RAVIX_TEST_API basic_cstring {
public:
    typedef typename std::remove_const<CharT>::type char_type;
    typedef CharT value_type;
    typedef CharT* iterator;
    typedef std::size_t size_type;

    // The text every empty range points at, so that begin() is never null.
    // The class is exported, so the module and the library share this one.
    static CharT* null_str() {
        static char_type empty_text[1] = {char_type()};
        return empty_text;
    }

    basic_cstring() : m_begin(null_str()), m_end(m_begin) {}
    basic_cstring(CharT* s) // NOLINT: implicit by design
        : m_begin(s ? s : null_str()),
          m_end(m_begin + (s ? test_tools::tt_detail::text_length(s) : 0)) {}
    // A std::basic_string of the same characters, or any string with c_str().
    template <typename String,
              typename = typename std::enable_if<
                  std::is_same<typename test_tools::tt_detail::string_char<String>::type,
                               char_type>::value,
                  decltype(std::declval<String const&>().c_str())>::type>
    basic_cstring(String const& s) // NOLINT: implicit by design
        : m_begin(s.data()), m_end(s.data() + s.size()) {}
    basic_cstring(CharT* first, CharT* last) : m_begin(first), m_end(last) {}
    basic_cstring(CharT* first, size_type length) : m_begin(first), m_end(first + length) {}

    iterator begin() const { return m_begin; }
    iterator end() const { return m_end; }
    size_type size() const { return static_cast<size_type>(m_end - m_begin); }
    bool is_empty() const { return m_begin == m_end; }
    bool empty() const { return is_empty(); }
    value_type& operator[](size_type i) const { return m_begin[i]; }

private:
    iterator m_begin;
    iterator m_end;
};

typedef basic_cstring<char const> const_string;

template <typename CharT>
bool operator==(basic_cstring<CharT> const& x, basic_cstring<CharT> const& y) {
    return x.size() == y.size() &&
           test_tools::tt_detail::compare_units(x.begin(), y.begin(), x.size()) == 0;
}

template <typename CharT>
bool operator!=(basic_cstring<CharT> const& x, basic_cstring<CharT> const& y) {
    return !(x == y);
}

// Length first, then the characters as signed chars: the order the lookup
// tables rely on.
template <typename CharT>
bool operator<(basic_cstring<CharT> const& x, basic_cstring<CharT> const& y) {
    if (x.size() != y.size())
        return x.size() < y.size();
    for (std::size_t i = 0; i < x.size(); ++i) {
        signed char const a = static_cast<signed char>(x[i]);
        signed char const b = static_cast<signed char>(y[i]);
        if (a != b)
            return a < b;
    }
    return false;
}

// Writes the characters, honouring the stream's field width like a string.
RAVIX_TEST_API std::ostream& operator<<(std::ostream& os, const_string text);

} // namespace unit_test
} // namespace ravix

#endif
