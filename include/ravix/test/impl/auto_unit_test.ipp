// The registry of auto-registered test units and the building of a test
// tree from it, selected by path.
#include <ravix/test/auto_unit_test.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ravix {
namespace unit_test {

namespace {

using ut_detail::selection_node;

// What a registered unit brings besides its place in the tree.
struct auto_unit_data {
    ut_detail::auto_test_body body = nullptr;
    unsigned long expected_failures = 0;
    unsigned timeout = 0;
    std::vector<char const*> dependency_paths;
};

// Node 0 stands for the master suite. Suites are found again by parent and
// name when reopened; test cases are only appended, so registering costs
// the same however many there are.
struct auto_registry_impl {
    auto_registry_impl() : unbalanced_ends(0) {
        nodes.push_back(
            selection_node(const_string("master"), false, ut_detail::no_selection_node));
        data.push_back(auto_unit_data());
    }

    std::size_t current_suite() const { return open_suites.empty() ? 0 : open_suites.back(); }

    std::size_t add_node(const_string name, bool is_case) {
        std::size_t const parent = current_suite();
        nodes[parent].children.push_back(nodes.size());
        nodes.push_back(selection_node(name, is_case, parent));
        data.push_back(auto_unit_data());
        return nodes.size() - 1;
    }

    std::vector<selection_node> nodes;
    std::vector<auto_unit_data> data;
    std::vector<std::size_t> open_suites;
    std::map<std::pair<std::size_t, std::string>, std::size_t> suites_by_name;
    unsigned long unbalanced_ends;
};

auto_registry_impl& s_auto_impl() {
    static auto_registry_impl the_inst;
    return the_inst;
}

void decorate(auto_unit_data& data, std::initializer_list<test_unit_decorator> decorators) {
    for (test_unit_decorator const& d : decorators) {
        switch (d.kind) {
        case test_unit_decorator::timeout_kind:
            data.timeout = static_cast<unsigned>(d.value);
            break;
        case test_unit_decorator::expected_failures_kind:
            data.expected_failures = d.value;
            break;
        case test_unit_decorator::depends_on_kind:
            data.dependency_paths.push_back(d.path);
            break;
        case test_unit_decorator::no_kind:
            break;
        }
    }
}

std::string path_of(std::vector<selection_node> const& nodes, std::size_t n) {
    std::string path;
    for (; n != 0; n = nodes[n].parent)
        path = std::string(nodes[n].name.begin(), nodes[n].name.end()) + (path.empty() ? "" : "/") +
               path;
    return path;
}

// A dependency path names units exactly, one name per "/"-separated part.
std::size_t resolve(std::vector<selection_node> const& nodes, std::string const& path) {
    std::size_t node = 0;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t const slash = std::min(path.find('/', start), path.size());
        const_string const name(path.data() + start, slash - start);
        std::size_t found = ut_detail::no_selection_node;
        for (std::size_t child : nodes[node].children)
            if (nodes[child].name == name) {
                found = child;
                break;
            }
        if (found == ut_detail::no_selection_node)
            return found;
        node = found;
        start = slash + 1;
    }
    return node;
}

void build_into(test_suite& master, const_string filter) {
    auto_registry_impl& reg = s_auto_impl();
    if (!reg.open_suites.empty() || reg.unbalanced_ends != 0)
        throw std::logic_error("RAVIX_AUTO_TEST_SUITE and RAVIX_AUTO_TEST_SUITE_END do not pair up"
                               " in some file of the test module");

    std::vector<selection_node> nodes(reg.nodes);
    for (std::size_t n = 1; n < nodes.size(); ++n)
        for (char const* path : reg.data[n].dependency_paths) {
            std::size_t const target = resolve(nodes, path);
            if (target == ut_detail::no_selection_node)
                throw std::logic_error("test unit \"" + path_of(nodes, n) + "\" depends on \"" +
                                       path + "\", which is no registered test unit");
            nodes[n].dependencies.push_back(target);
        }
    std::vector<bool> by_dependency;
    std::vector<bool> const kept = ut_detail::select_nodes(nodes, filter, &by_dependency);

    // Built in registration order, so ids follow it; members are added
    // deepest suite first, so expected failures add up to the top.
    std::vector<test_unit*> built(nodes.size(), nullptr);
    std::vector<unsigned> limit(nodes.size(), 0);
    built[0] = &master;
    for (std::size_t n = 1; n < nodes.size(); ++n) {
        if (!kept[n])
            continue;
        auto_unit_data const& data = reg.data[n];
        limit[n] = data.timeout != 0 ? data.timeout : limit[nodes[n].parent];
        if (nodes[n].is_case) {
            built[n] = new test_case(nodes[n].name, callback0<ut_detail::unused>(data.body));
            if (by_dependency[n])
                ut_detail::record_brought_along(built[n]->id);
        } else
            built[n] = new test_suite(nodes[n].name);
    }
    for (std::size_t n = nodes.size(); n-- > 0;) {
        if (!kept[n] || nodes[n].is_case)
            continue;
        test_suite& suite = static_cast<test_suite&>(*built[n]);
        for (std::size_t child : nodes[n].children)
            if (kept[child])
                suite.add(built[child], reg.data[child].expected_failures,
                          nodes[child].is_case ? limit[child] : reg.data[child].timeout);
    }
    for (std::size_t n = 1; n < nodes.size(); ++n)
        if (kept[n])
            for (std::size_t dependency : nodes[n].dependencies)
                built[n]->depends_on(built[dependency]);
}

} // namespace

test_suite* make_auto_test_tree(const_string master_name, const_string filter) {
    test_suite* master = new test_suite(master_name);
    build_into(*master, filter);
    return master;
}

void add_auto_test_units(test_suite& target) { build_into(target, const_string()); }

namespace ut_detail {

auto_test_case_registrar::auto_test_case_registrar(
    char const* name, auto_test_body body, std::initializer_list<test_unit_decorator> decorators) {
    auto_registry_impl& reg = s_auto_impl();
    std::size_t const n = reg.add_node(const_string(name), true);
    reg.data[n].body = body;
    decorate(reg.data[n], decorators);
}

auto_test_suite_registrar::auto_test_suite_registrar(
    char const* name, std::initializer_list<test_unit_decorator> decorators) {
    auto_registry_impl& reg = s_auto_impl();
    auto const key = std::make_pair(reg.current_suite(), std::string(name));
    auto found = reg.suites_by_name.find(key);
    if (found == reg.suites_by_name.end())
        found =
            reg.suites_by_name.insert(std::make_pair(key, reg.add_node(const_string(name), false)))
                .first;
    decorate(reg.data[found->second], decorators);
    reg.open_suites.push_back(found->second);
}

auto_test_suite_end::auto_test_suite_end() {
    auto_registry_impl& reg = s_auto_impl();
    if (reg.open_suites.empty())
        ++reg.unbalanced_ends;
    else
        reg.open_suites.pop_back();
}

const_string module_name(char const* stringized) {
    const_string name(stringized);
    if (name.size() >= 2 && name[0] == '"' && name[name.size() - 1] == '"')
        return const_string(name.begin() + 1, name.size() - 2);
    return name;
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
