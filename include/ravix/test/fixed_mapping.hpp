// fixed_mapping: a small constant key-to-value table, sorted once and
// searched by binary search; case_ins_less: the length-first,
// case-insensitive order of text ranges used by the parameter word tables.
#ifndef RAVIX_TEST_FIXED_MAPPING_HPP
#define RAVIX_TEST_FIXED_MAPPING_HPP

#include <ravix/test/basic_cstring.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace ravix {
namespace unit_test {

template <typename CharT> struct case_ins_less {
    bool operator()(basic_cstring<CharT> const& x, basic_cstring<CharT> const& y) const {
        if (x.size() != y.size())
            return x.size() < y.size();
        for (std::size_t i = 0; i < x.size(); ++i) {
            int const a = std::toupper(static_cast<unsigned char>(x[i]));
            int const b = std::toupper(static_cast<unsigned char>(y[i]));
            if (a != b)
                return a < b;
        }
        return false;
    }
};

template <typename Key, typename Value, typename Compare = std::less<Key>> class fixed_mapping {
public:
    typedef std::pair<Key, Value> entry;

    // Compares an entry's key with a bare key (lookup).
    struct p1 {
        bool operator()(entry const& e, Key const& k) const { return Compare()(e.first, k); }
    };
    // Compares the keys of two entries (sort).
    struct p2 {
        bool operator()(entry const& a, entry const& b) const {
            return Compare()(a.first, b.first);
        }
    };

    fixed_mapping(std::initializer_list<entry> entries, Value invalid_value)
        : m_invalid_value(invalid_value), m_table(entries) {
        std::sort(m_table.begin(), m_table.end(), p2());
    }

    Value const& operator[](Key const& key) const {
        typename std::vector<entry>::const_iterator it =
            std::lower_bound(m_table.begin(), m_table.end(), key, p1());
        if (it == m_table.end() || Compare()(key, it->first))
            return m_invalid_value;
        return it->second;
    }

private:
    Value m_invalid_value;
    std::vector<entry> m_table;
};

} // namespace unit_test
} // namespace ravix

#endif
