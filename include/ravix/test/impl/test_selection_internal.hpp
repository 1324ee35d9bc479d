// The selection of test units by path, on a plain tree that both the
// auto-registered units and a hand-built test tree are turned into.
#ifndef RAVIX_TEST_IMPL_TEST_SELECTION_INTERNAL_HPP
#define RAVIX_TEST_IMPL_TEST_SELECTION_INTERNAL_HPP

#include <ravix/test/basic_cstring.hpp>

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace ravix {
namespace unit_test {

class test_suite;

namespace ut_detail {

std::size_t const no_selection_node = static_cast<std::size_t>(-1);

// Node 0 is the master suite, whose name is no part of any path. A node's
// children have higher indexes than the node itself.
struct selection_node {
    selection_node(const_string n, bool c, std::size_t p) : name(n), is_case(c), parent(p) {}

    const_string name;
    bool is_case;
    std::size_t parent;
    std::vector<std::size_t> children;
    std::vector<std::size_t> dependencies;
    std::vector<const_string> labels;
};

// Which nodes the filter keeps, suites holding a kept node included.
// Throws std::logic_error when a non-empty filter keeps no test case. When
// by_dependency is given, it tells the nodes kept only because something
// chosen depends on them.
std::vector<bool> select_nodes(std::vector<selection_node> const& nodes, const_string filter,
                               std::vector<bool>* by_dependency = nullptr);

// Test cases a selection took along only as dependencies of what the
// filter chose, recorded by the selections of the run.
void record_brought_along(unsigned long case_id);
bool brought_along(unsigned long case_id);

// The labels of a unit, "@label" in a filter; kept beside the tree, since
// only auto-registered units have any.
void record_labels(unsigned long unit_id, std::vector<const_string> const& labels);
std::vector<std::string> const* labels_of(unsigned long unit_id);

// The tree of master holding only the share of shard index of total; master
// itself when that is everything.
test_suite* select_shard(test_suite& master, unsigned index, unsigned total);

// Characters that mean something in a filter and are written with a "\"
// before them when a name holds them.
inline bool is_filter_special(char c) {
    return c == '\\' || c == '/' || c == ',' || c == '*' || c == '!' || c == '@';
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
