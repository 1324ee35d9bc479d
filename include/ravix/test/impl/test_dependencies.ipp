// Dependencies between test units: the cycle check of start-up and the
// dependency-keeping correction of a shuffled order.
#include <ravix/test/impl/test_dependencies.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

// The unit, or null for an id no unit has (a dependency may name one).
test_unit const* find_unit(unsigned long id) {
    try {
        return &framework::get(id, unit_type_any);
    } catch (std::logic_error const&) {
        return nullptr;
    }
}

// Calls visit for every unit below root (root included) in declared order,
// by an explicit stack so that a deep tree costs no deep recursion.
template <typename Visit> void for_each_below(test_unit const& root, Visit visit) {
    std::vector<test_unit const*> pending(1, &root);
    while (!pending.empty()) {
        test_unit const* tu = pending.back();
        pending.pop_back();
        visit(*tu);
        if (tu->type != unit_type_suite)
            continue;
        std::vector<unsigned long> const& children = static_cast<test_suite const*>(tu)->children;
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (test_unit const* c = find_unit(*child))
                pending.push_back(c);
    }
}

// The path of each unit of master's tree, as --run_test takes it.
std::map<unsigned long, std::string> paths_below(test_suite const& master) {
    std::map<unsigned long, std::string> paths;
    std::vector<std::pair<test_suite const*, std::string>> pending(1, {&master, std::string()});
    while (!pending.empty()) {
        auto const suite = pending.back();
        pending.pop_back();
        for (unsigned long child : suite.first->children) {
            test_unit const* tu = find_unit(child);
            if (!tu || paths.count(child))
                continue;
            std::string const path =
                suite.second.empty() ? tu->name : suite.second + "/" + tu->name;
            paths[child] = path;
            if (tu->type == unit_type_suite)
                pending.push_back({static_cast<test_suite const*>(tu), path});
        }
    }
    return paths;
}

[[noreturn]] void report_cycle(test_suite const& master, std::vector<unsigned long> const& cycle) {
    std::map<unsigned long, std::string> const paths = paths_below(master);
    std::string text = "the dependencies of test units form a cycle: ";
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        auto const path = paths.find(cycle[i]);
        text += (i ? " -> " : "") + std::string("\"") +
                (path != paths.end() ? path->second : find_unit(cycle[i])->name) + "\"";
    }
    throw std::logic_error(text);
}

// What one suite's children depend on among their earlier siblings; built
// once per suite, since a shuffled run walks every suite several times.
struct sibling_dependencies {
    std::size_t child_count = 0;
    bool known = false;
    // For each child position, the earlier-declared positions it follows.
    std::vector<std::vector<std::size_t>> after;
    bool any = false;
};

std::vector<sibling_dependencies>& s_sibling_dependencies_impl() {
    static std::vector<sibling_dependencies> the_table;
    return the_table;
}

sibling_dependencies const& dependencies_of(test_suite const& suite) {
    std::vector<sibling_dependencies>& table = s_sibling_dependencies_impl();
    if (table.size() <= suite.id)
        table.resize(suite.id + 1);
    sibling_dependencies& entry = table[suite.id];
    if (entry.known && entry.child_count == suite.children.size())
        return entry;

    entry = sibling_dependencies();
    entry.known = true;
    entry.child_count = suite.children.size();
    entry.after.resize(suite.children.size());

    // Which child each unit of the suite's subtree lies under (the first
    // one, for a unit placed twice).
    std::map<unsigned long, std::size_t> owner;
    for (std::size_t i = 0; i < suite.children.size(); ++i)
        if (test_unit const* child = find_unit(suite.children[i]))
            for_each_below(*child, [&](test_unit const& tu) { owner.insert({tu.id, i}); });

    // Every pair keeps its declared order: a dependant follows an earlier
    // sibling it needs, and a later sibling that an earlier one needs
    // follows that one, so the earlier one is still skipped as in declared
    // order. A dependency inside the child itself is no pair.
    for (std::size_t i = 0; i < suite.children.size(); ++i) {
        test_unit const* child = find_unit(suite.children[i]);
        if (!child)
            continue;
        for_each_below(*child, [&](test_unit const& tu) {
            for (unsigned long dependency : tu.dependencies) {
                auto const found = owner.find(dependency);
                if (found == owner.end() || found->second == i)
                    continue;
                std::size_t const k = found->second;
                if (k < i)
                    entry.after[i].push_back(k);
                else
                    entry.after[k].push_back(i);
            }
        });
    }
    for (std::vector<std::size_t>& after : entry.after) {
        std::sort(after.begin(), after.end());
        after.erase(std::unique(after.begin(), after.end()), after.end());
        entry.any = entry.any || !after.empty();
    }
    return entry;
}

} // namespace

void check_dependency_cycles(test_suite const& master) {
    // Depth-first along depends_on from every unit of the tree that has
    // dependencies (one without is on no cycle), with an explicit stack:
    // state 1 is on the current path, 2 is done.
    std::map<unsigned long, int> state;
    std::vector<unsigned long> starts;
    for_each_below(master, [&](test_unit const& tu) {
        if (!tu.dependencies.empty())
            starts.push_back(tu.id);
    });

    for (unsigned long start : starts) {
        if (state[start] != 0)
            continue;
        std::vector<std::pair<unsigned long, std::size_t>> path(1, {start, 0});
        state[start] = 1;
        while (!path.empty()) {
            unsigned long const id = path.back().first;
            std::size_t& next = path.back().second;
            test_unit const* tu = find_unit(id);
            if (!tu || next == tu->dependencies.size()) {
                state[id] = 2;
                path.pop_back();
                continue;
            }
            unsigned long const dependency = tu->dependencies[next++];
            int& seen = state[dependency];
            if (seen == 1) {
                std::vector<unsigned long> cycle;
                auto at = std::find_if(path.begin(), path.end(),
                                       [&](std::pair<unsigned long, std::size_t> const& p) {
                                           return p.first == dependency;
                                       });
                for (; at != path.end(); ++at)
                    cycle.push_back(at->first);
                cycle.push_back(dependency);
                report_cycle(master, cycle);
            }
            if (seen == 0) {
                seen = 1;
                path.push_back({dependency, 0});
            }
        }
    }
}

void keep_dependencies_in_order(test_suite const& suite, std::vector<std::size_t>& order) {
    sibling_dependencies const& deps = dependencies_of(suite);
    if (!deps.any)
        return;
    // In declared order: what a child follows is declared earlier, so it is
    // in its final place when the child is moved, and moving the child never
    // breaks the place of one moved before.
    for (std::size_t child = 0; child < order.size(); ++child) {
        std::vector<std::size_t> const& after = deps.after[child];
        if (after.empty())
            continue;
        order.erase(std::find(order.begin(), order.end(), child));
        std::size_t last = 0;
        for (std::size_t at = 0; at < order.size(); ++at)
            if (std::binary_search(after.begin(), after.end(), order[at]))
                last = at;
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(last) + 1, child);
    }
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
