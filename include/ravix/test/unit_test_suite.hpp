// The test tree: test units, test cases, test suites, their ids, the tree
// walk and its visitors.
#ifndef RAVIX_TEST_UNIT_TEST_SUITE_HPP
#define RAVIX_TEST_UNIT_TEST_SUITE_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/callback.hpp>
#include <ravix/test/export.hpp>

#include <string>
#include <vector>

namespace ravix {
namespace unit_test {

// A request for a kind matches a unit when the two share a bit.
enum test_unit_type { unit_type_case = 0x01, unit_type_suite = 0x10, unit_type_any = 0x11 };

// Suites get ids 1 to 0xFEFF, test cases 0x10000 upward.
unsigned long const invalid_unit_id = 0xFFFFFFFFul;

inline bool is_test_case_id(unsigned long id) { return (id & 0xFFFF0000ul) != 0; }

class RAVIX_TEST_API test_unit {
public:
    test_unit(const_string name, test_unit_type type);

    void depends_on(test_unit* other);
    bool check_dependencies() const;

    test_unit_type const type;
    // Beside type, so that the two share one word: a run may hold a million
    // test cases.
    unsigned timeout;
    const_string const type_name;
    unsigned long id;
    std::string const name;
    unsigned long expected_failures;
    std::vector<unsigned long> dependencies;

protected:
    // Units are owned and deleted by the framework's registry, as their
    // concrete class.
    ~test_unit();

public:
    test_unit(test_unit const&) = delete;
    test_unit& operator=(test_unit const&) = delete;
};

class RAVIX_TEST_API test_case : public test_unit {
public:
    test_case(const_string name, callback0<ut_detail::unused> const& body);

    callback0<ut_detail::unused> body;

private:
    friend class framework_impl;
    // The framework's stand-in for "no test case is running": never registered.
    struct unregistered_tag {};
    test_case(const_string name, unregistered_tag);
    ~test_case();
};

class RAVIX_TEST_API test_unit_generator {
public:
    virtual test_unit* next_test_unit() const = 0;
    virtual ~test_unit_generator() {}
};

class RAVIX_TEST_API test_suite : public test_unit {
public:
    explicit test_suite(const_string name);

    void add(test_unit* tu, unsigned long expected_failures = 0, unsigned timeout = 0);
    void add(test_unit_generator const& gen, unsigned timeout = 0);

    std::vector<unsigned long> children;

protected:
    friend class framework_impl;
    virtual ~test_suite();
};

class RAVIX_TEST_API test_tree_visitor {
public:
    virtual void visit(test_case const&) {}
    virtual bool test_suite_start(test_suite const&) { return true; }
    virtual void test_suite_finish(test_suite const&) {}
    virtual ~test_tree_visitor() {}
};

class RAVIX_TEST_API test_case_counter : public test_tree_visitor {
public:
    test_case_counter() : case_count(0) {}
    void visit(test_case const&) override { ++case_count; }

    unsigned long case_count;
};

RAVIX_TEST_API void traverse_test_tree(test_case const& tc, test_tree_visitor& v);
RAVIX_TEST_API void traverse_test_tree(test_suite const& suite, test_tree_visitor& v);
RAVIX_TEST_API void traverse_test_tree(unsigned long id, test_tree_visitor& v);

namespace ut_detail {
RAVIX_TEST_API std::string normalize_test_case_name(const_string name);

// What RAVIX_TEST_CASE makes: a test case named by the text of its body's
// expression. A plain function, the common case, is handled in the library,
// so a module that registers many of them compiles no string or callback
// code at each call.
RAVIX_TEST_API test_case* make_test_case(const_string expression, void (*body)());

template <typename Body> test_case* make_test_case(const_string expression, Body const& body) {
    return new test_case(normalize_test_case_name(expression), callback0<unused>(body));
}
} // namespace ut_detail

} // namespace unit_test
} // namespace ravix

#define RAVIX_TEST_SUITE(name) (new ::ravix::unit_test::test_suite(name))
#define RAVIX_TEST_CASE(fn) (::ravix::unit_test::ut_detail::make_test_case(#fn, (fn)))

#endif
