// The test tree: construction and registration of units, suite membership,
// dependency checks and the tree walk.
#include <ravix/test/framework.hpp>
#include <ravix/test/impl/test_dependencies.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <cstdlib>
#include <stdexcept>

namespace ravix {
namespace unit_test {

test_unit::test_unit(const_string name_, test_unit_type type_)
    : type(type_), timeout(0), type_name(type_ == unit_type_case ? "case" : "suite"),
      id(invalid_unit_id), name(name_.begin(), name_.end()), expected_failures(0) {}

test_unit::~test_unit() {}

void test_unit::depends_on(test_unit* other) { dependencies.push_back(other->id); }

bool test_unit::check_dependencies() const {
    for (unsigned long dep : dependencies)
        if (!results_collector.results(dep).passed())
            return false;
    return true;
}

test_case::test_case(const_string name_, callback0<ut_detail::unused> const& body_)
    : test_unit(name_, unit_type_case), body(body_) {
    framework::register_test_unit(this);
}

test_case::test_case(const_string name_, unregistered_tag) : test_unit(name_, unit_type_case) {}

test_case::~test_case() {}

test_suite::test_suite(const_string name_) : test_unit(name_, unit_type_suite) {
    framework::register_test_unit(this);
}

test_suite::~test_suite() {}

namespace {

// True when the suite `root` is `target` or holds it somewhere below. Only
// suites are followed; each is looked at once even when shared.
bool subtree_holds(test_suite const& root, unsigned long target) {
    std::vector<unsigned long> pending(1, root.id);
    std::vector<bool> seen;
    while (!pending.empty()) {
        unsigned long const id = pending.back();
        pending.pop_back();
        if (id == target)
            return true;
        if (seen.size() <= id)
            seen.resize(id + 1, false);
        if (seen[id])
            continue;
        seen[id] = true;
        test_suite const& suite = framework::get<test_suite>(id);
        for (unsigned long child : suite.children)
            if (!is_test_case_id(child))
                pending.push_back(child);
    }
    return false;
}

} // namespace

void test_suite::add(test_unit* tu, unsigned long expected_failures_, unsigned timeout_) {
    if (!tu)
        throw std::logic_error("Null test unit added to test suite \"" + name + "\"");
    // Caught here, where the tree is built, rather than as a fault that
    // ends the run when the body is called.
    if (tu->type == unit_type_case && !static_cast<test_case const&>(*tu).body)
        throw std::logic_error("Test case \"" + tu->name + "\" added to test suite \"" + name +
                               "\" has no body");
    if (tu->type == unit_type_suite && subtree_holds(static_cast<test_suite const&>(*tu), id))
        throw std::logic_error("Test suite \"" + tu->name + "\" cannot be added to \"" + name +
                               "\": the suite would contain itself");

    if (expected_failures_ != 0)
        tu->expected_failures = expected_failures_;
    else
        expected_failures_ = tu->expected_failures;
    expected_failures += expected_failures_;

    if (timeout_ != 0)
        tu->timeout = timeout_;

    children.push_back(tu->id);
}

void test_suite::add(test_unit_generator const& gen, unsigned timeout_) {
    while (test_unit* tu = gen.next_test_unit())
        add(tu, 0, timeout_);
}

void traverse_test_tree(test_case const& tc, test_tree_visitor& v) { v.visit(tc); }

namespace {

void walk_children(std::vector<unsigned long> const& children, test_tree_visitor& v) {
    for (unsigned long child : children)
        traverse_test_tree(child, v);
}

} // namespace

void traverse_test_tree(test_suite const& suite, test_tree_visitor& v) {
    if (!v.test_suite_start(suite))
        return;

    try {
        if (runtime_config::random_seed() == 0) {
            walk_children(suite.children, v);
        } else {
            // Shuffle positions, not the suite: its own order stays as
            // declared. Every walk draws the same values as a plain shuffle
            // of the children would.
            std::vector<std::size_t> order(suite.children.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            for (std::size_t i = 1; i < order.size(); ++i) {
                std::size_t const j = static_cast<std::size_t>(std::rand()) % (i + 1);
                std::swap(order[i], order[j]);
            }
            ut_detail::keep_dependencies_in_order(suite, order);
            for (std::size_t position : order)
                traverse_test_tree(suite.children[position], v);
        }
    } catch (test_aborted const&) {
        v.test_suite_finish(suite);
        throw;
    }

    v.test_suite_finish(suite);
}

void traverse_test_tree(unsigned long id, test_tree_visitor& v) {
    if (is_test_case_id(id))
        traverse_test_tree(framework::get<test_case>(id), v);
    else
        traverse_test_tree(framework::get<test_suite>(id), v);
}

namespace ut_detail {

std::string normalize_test_case_name(const_string name) {
    if (!name.is_empty() && name[0] == '&')
        return std::string(name.begin() + 1, name.end());
    return std::string(name.begin(), name.end());
}

test_case* make_test_case(const_string expression, void (*body)()) {
    return new test_case(normalize_test_case_name(expression), callback0<unused>(body));
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
