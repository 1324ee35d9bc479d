// The output operators of module.cpp's own types.
#include <ravix/test/light.hpp>

#include <ostream>
#include <string>
#include <vector>

// Defines how three types are written, each in a different way: a range with its own operator<<, a
// range with a print_log_value specialization, and a pointer-like type with its own operator<<.
struct word_list : std::vector<std::string> {
    using std::vector<std::string>::vector;
};
std::ostream& operator<<(std::ostream& os, word_list const& w) {
    return os << w.size() << " words";
}

struct digits : std::vector<int> {
    using std::vector<int>::vector;
};
template <> struct ravix::test_tools::tt_detail::print_log_value<digits> {
    void operator()(std::ostream& os, digits const& d);
};
// A member of a full specialization is an ordinary function, so it takes no `template <>` and, not
// being inline, may be defined in one file only.
void ravix::test_tools::tt_detail::print_log_value<digits>::operator()(std::ostream& os,
                                                                       digits const& d) {
    for (int v : d)
        os << v;
}

struct handle {
    typedef int element_type;
    int* get() const { return nullptr; }
    int id;
};
std::ostream& operator<<(std::ostream& os, handle const& h) { return os << "handle #" << h.id; }
