// Test selection: the --run_test filter, matched against the paths of test
// units, with the dependencies of what it selects brought along.
#include <ravix/test/test_selection.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/impl/test_sharding.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

// One name of a path: the plain pieces between its wildcards. A name
// matches when it starts with the first piece (unless a wildcard leads),
// ends with the last (unless one trails), and holds the others in order in
// between. Taking each piece at its leftmost place is never wrong, so the
// match needs no backtracking: at most one search per piece.
struct name_pattern {
    std::vector<std::string> pieces;
    bool leading_wildcard = false;
    bool trailing_wildcard = false;
    bool any_wildcard = false;
    bool empty = true;

    void add_plain(char c) {
        if (pieces.empty())
            pieces.emplace_back();
        pieces.back() += c;
        trailing_wildcard = false;
        empty = false;
    }
    void add_wildcard() {
        if (pieces.empty())
            leading_wildcard = true;
        // Runs of wildcards are one wildcard.
        if (!trailing_wildcard)
            pieces.emplace_back();
        any_wildcard = trailing_wildcard = true;
        empty = false;
    }

    bool matches(const_string name) const {
        char const* it = name.begin();
        char const* end = name.end();
        if (!any_wildcard)
            return pieces.size() == 1 && name == const_string(pieces[0]);
        std::size_t first = 0;
        std::size_t last = pieces.size();
        if (!leading_wildcard) {
            std::string const& head = pieces[0];
            if (static_cast<std::size_t>(end - it) < head.size() ||
                !std::equal(head.begin(), head.end(), it))
                return false;
            it += head.size();
            first = 1;
        }
        if (!trailing_wildcard) {
            std::string const& tail = pieces[last - 1];
            if (static_cast<std::size_t>(end - it) < tail.size() ||
                !std::equal(tail.begin(), tail.end(), end - tail.size()))
                return false;
            end -= tail.size();
            --last;
        }
        for (std::size_t p = first; p < last; ++p) {
            std::string const& piece = pieces[p];
            if (piece.empty())
                continue;
            it = std::search(it, end, piece.begin(), piece.end());
            if (it == end)
                return false;
            it += piece.size();
        }
        return true;
    }
};

// With a label, the pattern names every unit carrying it at or below the
// units its names lead to (the master when there are none).
struct path_pattern {
    bool exclude = false;
    std::vector<name_pattern> names;
    bool has_label = false;
    std::string label;
};

std::vector<path_pattern> parse_filter(const_string filter) {
    std::vector<path_pattern> patterns;
    path_pattern current;
    name_pattern name;
    bool at_start = true;

    auto end_name = [&] {
        if (!name.empty)
            current.names.push_back(std::move(name));
        name = name_pattern();
    };
    auto end_alternative = [&] {
        end_name();
        if (!current.names.empty() || current.has_label)
            patterns.push_back(current);
        current = path_pattern();
        at_start = true;
    };

    for (char const* it = filter.begin(); it != filter.end(); ++it) {
        char c = *it;
        bool plain = false;
        if (c == '\\' && it + 1 != filter.end()) {
            c = *++it;
            plain = true;
        }
        if (!plain && c == ',') {
            end_alternative();
            continue;
        }
        if (!plain && c == '!' && at_start) {
            current.exclude = true;
            at_start = false;
            continue;
        }
        at_start = false;
        if (current.has_label) {
            current.label += c;
            continue;
        }
        if (!plain && c == '@' && name.empty) {
            current.has_label = true;
            continue;
        }
        if (!plain && c == '/') {
            end_name();
            continue;
        }
        if (!plain && c == '*')
            name.add_wildcard();
        else
            name.add_plain(c);
    }
    end_alternative();
    return patterns;
}

template <typename Visit>
void for_each_in_subtree(std::vector<selection_node> const& nodes, std::size_t root, Visit visit) {
    std::vector<std::size_t> pending(1, root);
    while (!pending.empty()) {
        std::size_t const node = pending.back();
        pending.pop_back();
        visit(node);
        pending.insert(pending.end(), nodes[node].children.begin(), nodes[node].children.end());
    }
}

// Calls mark for every node below the master whose path the pattern names.
template <typename Mark>
void for_each_match(std::vector<selection_node> const& nodes, path_pattern const& pattern,
                    Mark mark) {
    std::vector<std::size_t> level(1, 0);
    for (std::size_t depth = 0; depth < pattern.names.size() && !level.empty(); ++depth) {
        std::vector<std::size_t> next;
        for (std::size_t parent : level)
            for (std::size_t child : nodes[parent].children)
                if (pattern.names[depth].matches(nodes[child].name))
                    next.push_back(child);
        level.swap(next);
    }
    if (!pattern.has_label) {
        for (std::size_t node : level)
            mark(node);
        return;
    }
    for (std::size_t top : level)
        for_each_in_subtree(nodes, top, [&](std::size_t n) {
            for (const_string label : nodes[n].labels)
                if (label == const_string(pattern.label)) {
                    mark(n);
                    break;
                }
        });
}

} // namespace

std::vector<bool> select_nodes(std::vector<selection_node> const& nodes, const_string filter,
                               std::vector<bool>* by_dependency) {
    std::vector<path_pattern> const patterns = parse_filter(filter);
    std::vector<bool> marked(nodes.size(), true);
    if (by_dependency)
        by_dependency->assign(nodes.size(), false);
    if (patterns.empty())
        return marked;

    bool has_inclusion = false;
    for (path_pattern const& p : patterns)
        has_inclusion = has_inclusion || !p.exclude;
    if (has_inclusion)
        marked.assign(nodes.size(), false);

    for (path_pattern const& p : patterns) {
        for_each_match(nodes, p, [&](std::size_t match) {
            for_each_in_subtree(nodes, match, [&](std::size_t n) { marked[n] = !p.exclude; });
        });
    }

    std::vector<bool> const chosen(marked);
    // A unit runs only when its dependencies and those of its enclosing
    // suites passed: whatever they name comes along, exclusions or not.
    std::vector<std::size_t> pending;
    for (std::size_t n = 0; n < nodes.size(); ++n)
        if (marked[n])
            pending.push_back(n);
    std::vector<bool> dependencies_taken(nodes.size(), false);
    while (!pending.empty()) {
        std::size_t const node = pending.back();
        pending.pop_back();
        for (std::size_t up = node; up != no_selection_node && !dependencies_taken[up];
             up = nodes[up].parent) {
            dependencies_taken[up] = true;
            for (std::size_t dependency : nodes[up].dependencies)
                for_each_in_subtree(nodes, dependency, [&](std::size_t n) {
                    if (!marked[n]) {
                        marked[n] = true;
                        pending.push_back(n);
                    }
                });
        }
    }

    if (by_dependency)
        for (std::size_t n = 0; n < nodes.size(); ++n)
            (*by_dependency)[n] = marked[n] && !chosen[n];

    std::vector<bool> kept(marked);
    bool any_case = false;
    for (std::size_t n = nodes.size(); n-- > 1;) {
        if (kept[n]) {
            kept[nodes[n].parent] = true;
            any_case = any_case || nodes[n].is_case;
        }
    }
    kept[0] = true;
    if (!any_case)
        throw std::logic_error("no test case matches the filter \"" +
                               std::string(filter.begin(), filter.end()) + "\"");
    return kept;
}

namespace {
std::set<unsigned long>& s_brought_along_impl() {
    static std::set<unsigned long> the_inst;
    return the_inst;
}
} // namespace

void record_brought_along(unsigned long case_id) { s_brought_along_impl().insert(case_id); }
bool brought_along(unsigned long case_id) { return s_brought_along_impl().count(case_id) != 0; }

namespace {
std::map<unsigned long, std::vector<std::string>>& s_labels_impl() {
    static std::map<unsigned long, std::vector<std::string>> the_inst;
    return the_inst;
}
} // namespace

void record_labels(unsigned long unit_id, std::vector<const_string> const& labels) {
    std::vector<std::string>& kept = s_labels_impl()[unit_id];
    for (const_string label : labels)
        kept.push_back(std::string(label.begin(), label.end()));
}

std::vector<std::string> const* labels_of(unsigned long unit_id) {
    auto const found = s_labels_impl().find(unit_id);
    return found == s_labels_impl().end() ? nullptr : &found->second;
}

} // namespace ut_detail

namespace {

using ut_detail::selection_node;

test_unit& unit_of(unsigned long id) {
    return const_cast<test_unit&>(framework::get(id, unit_type_any));
}

// The tree below master as plain nodes, one for every place a unit appears.
void describe_tree(test_suite const& master, std::vector<selection_node>& nodes,
                   std::vector<unsigned long>& ids) {
    nodes.push_back(selection_node(const_string(master.name), false, ut_detail::no_selection_node));
    ids.push_back(master.id);
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        if (nodes[n].is_case)
            continue;
        test_suite const& suite = framework::get<test_suite>(ids[n]);
        for (unsigned long child : suite.children) {
            test_unit const& tu = framework::get(child, unit_type_any);
            nodes[n].children.push_back(nodes.size());
            nodes.push_back(selection_node(const_string(tu.name), tu.type == unit_type_case, n));
            ids.push_back(child);
            if (std::vector<std::string> const* labels = ut_detail::labels_of(child))
                for (std::string const& label : *labels)
                    nodes.back().labels.push_back(const_string(label));
        }
    }
    // A dependency is taken at the first place its unit appears; one outside
    // the tree cannot be brought along and keeps its effect on the original.
    std::map<unsigned long, std::size_t> first_place;
    for (std::size_t n = nodes.size(); n-- > 0;)
        first_place[ids[n]] = n;
    for (std::size_t n = 0; n < nodes.size(); ++n)
        for (unsigned long dependency : unit_of(ids[n]).dependencies) {
            auto const place = first_place.find(dependency);
            if (place != first_place.end())
                nodes[n].dependencies.push_back(place->second);
        }
}

// The tree of master with only the kept nodes.
test_suite* rebuild_kept(test_suite& master, std::vector<selection_node> const& nodes,
                         std::vector<unsigned long> const& ids, std::vector<bool> const& kept) {
    // A node kept with everything below it is shared as it is; others are
    // rebuilt from their kept members, deepest first.
    std::vector<bool> whole(kept);
    for (std::size_t n = nodes.size(); n-- > 1;)
        if (!whole[n])
            whole[nodes[n].parent] = false;
    if (whole[0])
        return &master;

    std::vector<test_unit*> built(nodes.size(), nullptr);
    for (std::size_t n = nodes.size(); n-- > 0;) {
        if (!kept[n])
            continue;
        if (whole[n]) {
            built[n] = &unit_of(ids[n]);
            continue;
        }
        test_suite const& original = framework::get<test_suite>(ids[n]);
        test_suite* copy = new test_suite(const_string(original.name));
        copy->timeout = original.timeout;
        copy->dependencies = original.dependencies;
        for (std::size_t child : nodes[n].children)
            if (kept[child])
                copy->add(built[child], 0, 0);
        built[n] = copy;
    }
    return static_cast<test_suite*>(built[0]);
}

} // namespace

test_suite* select_tests(test_suite& master, const_string filter) {
    std::vector<selection_node> nodes;
    std::vector<unsigned long> ids;
    describe_tree(master, nodes, ids);
    std::vector<bool> by_dependency;
    std::vector<bool> const kept = ut_detail::select_nodes(nodes, filter, &by_dependency);
    for (std::size_t n = 0; n < nodes.size(); ++n)
        if (by_dependency[n] && nodes[n].is_case)
            ut_detail::record_brought_along(ids[n]);
    return rebuild_kept(master, nodes, ids, kept);
}

namespace ut_detail {

test_suite* select_shard(test_suite& master, unsigned index, unsigned total) {
    std::vector<selection_node> nodes;
    std::vector<unsigned long> ids;
    describe_tree(master, nodes, ids);
    return rebuild_kept(master, nodes, ids, shard_nodes(nodes, index, total));
}

} // namespace ut_detail

} // namespace unit_test
} // namespace ravix
