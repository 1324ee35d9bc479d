// The registry of auto-registered test units and the building of a test
// tree from it, selected by path.
#include <ravix/test/auto_unit_test.hpp>
#include <ravix/test/data_test_case.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/impl/failure_note.hpp>
#include <ravix/test/impl/suite_fixture_internal.hpp>
#include <ravix/test/impl/test_skip_internal.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/unit_test_suite.hpp>

#if defined(__GNUC__) || defined(__clang__)
#include <cxxabi.h>
#endif

#include <cstdlib>
#include <deque>
#include <map>
#include <sstream>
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
    ut_detail::auto_element_body element_body = nullptr;
    void const* declaration = nullptr;
    std::size_t element_index = 0;
    unsigned long expected_failures = 0;
    unsigned timeout = 0;
    char const* file = nullptr;
    unsigned line = 0;
    std::vector<char const*> dependency_paths;
    std::vector<char const*> labels;
    std::vector<ut_detail::suite_fixture> fixtures;
};

// The test case of one element of a dataset or type list.
struct element_invoker {
    ut_detail::auto_element_body body;
    void const* declaration;
    std::size_t index;
    void operator()() const { body(declaration, index); }
};

// Node 0 stands for the master suite. Suites are found again by parent and
// name when reopened; test cases are only appended, so registering costs
// the same however many there are.
struct auto_registry_impl {
    ~auto_registry_impl() {
        for (auto const& d : declarations)
            d.second(d.first);
    }

    auto_registry_impl() : unbalanced_ends(0), last(0) {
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
        last = nodes.size() - 1;
        return last;
    }

    std::size_t open_suite(char const* name) {
        auto const key = std::make_pair(current_suite(), std::string(name));
        auto found = suites_by_name.find(key);
        if (found == suites_by_name.end())
            found = suites_by_name.insert(std::make_pair(key, add_node(const_string(name), false)))
                        .first;
        open_suites.push_back(found->second);
        last = found->second;
        return last;
    }

    std::vector<selection_node> nodes;
    std::vector<auto_unit_data> data;
    std::vector<std::size_t> open_suites;
    std::map<std::pair<std::size_t, std::string>, std::size_t> suites_by_name;
    // Names made at registration, such as element indexes; a deque keeps
    // them where the nodes point.
    std::deque<std::string> made_names;
    std::vector<std::string> errors;
    std::string pending_dataset_error;
    std::vector<std::pair<void*, void (*)(void*)>> declarations;
    unsigned long unbalanced_ends;
    std::size_t last;
};

std::map<unsigned long, std::string>& s_failure_notes_impl() {
    static std::map<unsigned long, std::string> the_inst;
    return the_inst;
}

auto_registry_impl& s_auto_impl() {
    static auto_registry_impl the_inst;
    return the_inst;
}

void decorate(auto_registry_impl& reg, std::size_t n,
              std::initializer_list<test_unit_decorator> decorators) {
    auto_unit_data& data = reg.data[n];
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
        case test_unit_decorator::display_name_kind:
            reg.nodes[n].name = const_string(d.path);
            break;
        case test_unit_decorator::label_kind:
            data.labels.push_back(d.path);
            break;
        case test_unit_decorator::fixture_kind: {
            ut_detail::suite_fixture const f = {d.set_up, d.tear_down};
            data.fixtures.push_back(f);
            break;
        }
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

std::string location_of(auto_unit_data const& data) {
    return data.file ? std::string(data.file) + "(" + std::to_string(data.line) + ")"
                     : std::string("an unknown place");
}

// Two units of one suite under one name would share a path: neither could be
// selected, listed or reported on its own.
void check_unique_paths(auto_registry_impl const& reg) {
    for (std::size_t parent = 0; parent < reg.nodes.size(); ++parent) {
        if (reg.nodes[parent].is_case)
            continue;
        std::map<const_string, std::size_t> seen;
        for (std::size_t child : reg.nodes[parent].children) {
            auto const inserted = seen.insert(std::make_pair(reg.nodes[child].name, child));
            if (inserted.second)
                continue;
            std::size_t const first = inserted.first->second;
            throw std::logic_error("two test units have the path \"" + path_of(reg.nodes, child) +
                                   "\": at " + location_of(reg.data[first]) + " and at " +
                                   location_of(reg.data[child]));
        }
    }
}

// A dataset that could not be made fails the build of the tree.
void element_error(char const* what) {
    auto_registry_impl& reg = s_auto_impl();
    std::size_t const suite = reg.current_suite();
    reg.errors.push_back("the dataset of \"" + path_of(reg.nodes, suite) + "\" at " +
                         location_of(reg.data[suite]) + " could not be made: " + what);
}

void build_into(test_suite& master, const_string filter) {
    auto_registry_impl& reg = s_auto_impl();
    if (!reg.open_suites.empty() || reg.unbalanced_ends != 0)
        throw std::logic_error("RAVIX_AUTO_TEST_SUITE and RAVIX_AUTO_TEST_SUITE_END do not pair up"
                               " in some file of the test module");
    if (!reg.errors.empty())
        throw std::logic_error(reg.errors.front());
    check_unique_paths(reg);

    std::vector<selection_node> nodes(reg.nodes);
    for (std::size_t n = 1; n < nodes.size(); ++n)
        for (char const* label : reg.data[n].labels)
            nodes[n].labels.push_back(const_string(label));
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
            if (data.element_body)
                built[n] = new test_case(
                    nodes[n].name, callback0<ut_detail::unused>(element_invoker{
                                       data.element_body, data.declaration, data.element_index}));
            else
                built[n] = new test_case(nodes[n].name, callback0<ut_detail::unused>(data.body));
            if (by_dependency[n])
                ut_detail::record_brought_along(built[n]->id);
        } else
            built[n] = new test_suite(nodes[n].name);
        if (!data.labels.empty())
            ut_detail::record_labels(built[n]->id, nodes[n].labels);
    }
    for (std::size_t n = 0; n < nodes.size(); ++n)
        if (kept[n] && !nodes[n].is_case)
            for (ut_detail::suite_fixture const& f : reg.data[n].fixtures)
                ut_detail::add_suite_fixture(built[n]->id, f);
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

void decorate_last(std::initializer_list<test_unit_decorator> decorators) {
    auto_registry_impl& reg = s_auto_impl();
    decorate(reg, reg.last, decorators);
}

auto_test_case_registrar::auto_test_case_registrar(char const* name, auto_test_body body,
                                                   char const* file, unsigned line,
                                                   auto_decorating decorating) {
    auto_registry_impl& reg = s_auto_impl();
    std::size_t const n = reg.add_node(const_string(name), true);
    reg.data[n].body = body;
    reg.data[n].file = file;
    reg.data[n].line = line;
    decorating();
}

auto_test_suite_registrar::auto_test_suite_registrar(char const* name, auto_decorating decorating) {
    s_auto_impl().open_suite(name);
    decorating();
}

global_fixture_registrar::global_fixture_registrar(test_unit_decorator fixture) {
    auto_registry_impl& reg = s_auto_impl();
    decorate(reg, 0, {fixture});
}

void open_elements(char const* name, char const* file, unsigned line) {
    auto_registry_impl& reg = s_auto_impl();
    std::size_t const n = reg.add_node(const_string(name), false);
    reg.data[n].file = file;
    reg.data[n].line = line;
    reg.open_suites.push_back(n);
    reg.last = n;
    if (!reg.pending_dataset_error.empty()) {
        element_error(reg.pending_dataset_error.c_str());
        reg.pending_dataset_error.clear();
    }
}

void dataset_error(char const* what) { s_auto_impl().pending_dataset_error = what; }

void add_element(char const* name, auto_element_body body, void const* declaration,
                 std::size_t index) {
    auto_registry_impl& reg = s_auto_impl();
    std::size_t const suite = reg.current_suite();
    const_string element_name(name);
    if (!name) {
        reg.made_names.push_back("_" + std::to_string(index));
        element_name = const_string(reg.made_names.back());
    }
    std::size_t const n = reg.add_node(element_name, true);
    auto_unit_data& data = reg.data[n];
    data.element_body = body;
    data.declaration = declaration;
    data.element_index = index;
    data.file = reg.data[suite].file;
    data.line = reg.data[suite].line;
}

void add_indexed_elements(auto_element_body body, void const* declaration, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        add_element(nullptr, body, declaration, i);
    close_elements();
}

void keep_declaration(void* declaration, void (*destroy)(void*)) {
    s_auto_impl().declarations.push_back(std::make_pair(declaration, destroy));
}

void fill_dataset(auto_dataset_fill fill, void const* make, void* samples) {
    try {
        fill(make, samples);
    } catch (std::exception const& e) {
        element_error(e.what());
    } catch (...) {
        element_error("an exception that is no std::exception");
    }
}

void close_elements() {
    auto_registry_impl& reg = s_auto_impl();
    reg.last = reg.open_suites.back();
    reg.open_suites.pop_back();
}

void element_ended(test_tools::tt_detail::context_writer write_sample, void const* sample,
                   bool by_exception) {
    unsigned long const id = framework::current_test_case().id;
    bool const failed =
        results_collector.results(id).assertions_failed != 0 || (by_exception && !skip_pending());
    if (!failed)
        return;
    std::ostringstream note;
    write_sample(note, sample);
    s_failure_notes_impl()[id] = note.str();
}

char const* failure_note_of(unsigned long case_id) {
    auto const found = s_failure_notes_impl().find(case_id);
    return found == s_failure_notes_impl().end() ? nullptr : found->second.c_str();
}

char const* type_display_name(std::type_info const& type) {
    auto_registry_impl& reg = s_auto_impl();
    char const* mangled = type.name();
#if defined(__GNUC__) || defined(__clang__)
    int status = 0;
    char* const demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    if (demangled) {
        reg.made_names.push_back(demangled);
        std::free(demangled);
        return reg.made_names.back().c_str();
    }
#endif
    reg.made_names.push_back(mangled);
    return reg.made_names.back().c_str();
}

auto_test_suite_end::auto_test_suite_end() {
    auto_registry_impl& reg = s_auto_impl();
    if (reg.open_suites.empty())
        ++reg.unbalanced_ends;
    else
        reg.open_suites.pop_back();
}

namespace {

// The module name as written in RAVIX_TEST_MODULE, with surrounding quotes
// removed when it was given as a string literal.
const_string module_name(char const* stringized) {
    const_string name(stringized);
    if (name.size() >= 2 && name[0] == '"' && name[name.size() - 1] == '"')
        return const_string(name.begin() + 1, name.size() - 2);
    return name;
}

} // namespace

test_suite* make_module_test_tree(char const* stringized) {
    return make_auto_test_tree(module_name(stringized), runtime_config::test_to_run());
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
