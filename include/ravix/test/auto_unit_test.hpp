// Auto-registered test cases and suites: the RAVIX_AUTO_... macros, their
// decorators, and the functions that build a test tree from what registered.
#ifndef RAVIX_TEST_AUTO_UNIT_TEST_HPP
#define RAVIX_TEST_AUTO_UNIT_TEST_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/export.hpp>

#include <cstddef>
#include <initializer_list>

namespace ravix {
namespace unit_test {

class test_suite;

// Something an auto-registered unit is given besides its body: a time limit,
// expected failures, a dependency, a display name or a label. Made by the
// functions below.
class test_unit_decorator {
public:
    enum kind_t {
        no_kind,
        timeout_kind,
        expected_failures_kind,
        depends_on_kind,
        display_name_kind,
        label_kind,
        fixture_kind
    };

    test_unit_decorator()
        : kind(no_kind), value(0), path(nullptr), set_up(nullptr), tear_down(nullptr) {}
    test_unit_decorator(kind_t k, unsigned long v, char const* p)
        : kind(k), value(v), path(p), set_up(nullptr), tear_down(nullptr) {}
    test_unit_decorator(void (*up)(), void (*down)())
        : kind(fixture_kind), value(0), path(nullptr), set_up(up), tear_down(down) {}

    kind_t kind;
    unsigned long value;
    char const* path;
    void (*set_up)();
    void (*tear_down)();
};

namespace ut_detail {
// A suite fixture's one instance, made before the suite's first member runs
// and destroyed after its last.
template <typename F> struct suite_fixture_holder {
    static F*& instance() {
        static F* the_inst = nullptr;
        return the_inst;
    }
    static void set_up() { instance() = new F(); }
    static void tear_down() {
        F* const made = instance();
        instance() = nullptr;
        delete made;
    }
};
} // namespace ut_detail

// The macros see these names without any using-directive; ravix::unit_test
// declares them too.
namespace decorator {

// Seconds the test case may run; on a suite, the limit of every test case in
// it that sets none of its own.
inline test_unit_decorator timeout(unsigned seconds) {
    return test_unit_decorator(test_unit_decorator::timeout_kind, seconds, nullptr);
}
// Failed assertions that still count as success.
inline test_unit_decorator expected_failures(unsigned long count) {
    return test_unit_decorator(test_unit_decorator::expected_failures_kind, count, nullptr);
}
// The unit at this path ("suite/sub/case", from the top of the module) must
// have passed before this one runs.
inline test_unit_decorator depends_on(char const* path) {
    return test_unit_decorator(test_unit_decorator::depends_on_kind, 0, path);
}
// The name the unit goes by in the log, the report, the listing, paths and
// --run_test, in place of its C++ identifier; any text.
inline test_unit_decorator display_name(char const* text) {
    return test_unit_decorator(test_unit_decorator::display_name_kind, 0, text);
}
// A label that --run_test selects by as "@text"; a suite's label covers its
// members.
inline test_unit_decorator label(char const* text) {
    return test_unit_decorator(test_unit_decorator::label_kind, 0, text);
}

// On a suite: an F constructed before the suite's first member runs and
// destroyed after its last, both inside the monitor; a failure there aborts
// the suite, whose members are then skipped.
template <typename F> test_unit_decorator fixture() {
    return test_unit_decorator(&ut_detail::suite_fixture_holder<F>::set_up,
                               &ut_detail::suite_fixture_holder<F>::tear_down);
}

} // namespace decorator

using decorator::depends_on;
using decorator::display_name;
using decorator::expected_failures;
using decorator::fixture;
using decorator::label;
using decorator::timeout;

// Builds a master suite of the given name from every auto-registered unit
// that the filter (the --run_test syntax; empty selects everything) selects;
// units left out are never constructed. Throws std::logic_error when a
// non-empty filter selects no test case.
RAVIX_TEST_API test_suite* make_auto_test_tree(const_string master_name, const_string filter);

// Adds every auto-registered unit to a suite built by hand, after its own
// children; select_tests can then filter the whole tree.
RAVIX_TEST_API void add_auto_test_units(test_suite& target);

namespace ut_detail {

// Ends the brace-enclosed decorator list the macros build, so that it is
// never empty.
inline test_unit_decorator end_of_decorators() { return test_unit_decorator(); }

typedef void (*auto_test_body)();
// The body of one element of a data-driven or typed declaration.
typedef void (*auto_element_body)(void const* declaration, std::size_t index);
// Fills a declaration's samples from what make makes.
typedef void (*auto_dataset_fill)(void const* make, void* samples);
// Applies a macro's decorators to the unit registered last: the macros pass
// a lambda calling decorate_last, in which the decorators' namespace is open.
typedef void (*auto_decorating)();
RAVIX_TEST_API void decorate_last(std::initializer_list<test_unit_decorator> decorators);

// Each registers at static initialisation, into a registry built on first
// use, so the order in which files initialise does not matter; within a
// file, units keep their order of declaration.
class RAVIX_TEST_API auto_test_case_registrar {
public:
    auto_test_case_registrar(char const* name, auto_test_body body, char const* file, unsigned line,
                             auto_decorating decorating);
};

// Opens a suite inside the suite that is open at this point of the file.
class RAVIX_TEST_API auto_test_suite_registrar {
public:
    auto_test_suite_registrar(char const* name, auto_decorating decorating);
};

class RAVIX_TEST_API auto_test_suite_end {
public:
    auto_test_suite_end();
};

// A fixture of the master suite: around the whole run.
class RAVIX_TEST_API global_fixture_registrar {
public:
    explicit global_fixture_registrar(test_unit_decorator fixture);
};

// A suite named after a data-driven or typed declaration, holding one test
// case per element; the element's case runs body(declaration, index).
// Opened and closed around the add_element calls; decorate_last after
// open_elements decorates the suite.
RAVIX_TEST_API void open_elements(char const* name, char const* file, unsigned line);
RAVIX_TEST_API void add_element(char const* name, auto_element_body body, void const* declaration,
                                std::size_t index);
// Elements _0 to _(count - 1), and the suite closed.
RAVIX_TEST_API void add_indexed_elements(auto_element_body body, void const* declaration,
                                         std::size_t count);
RAVIX_TEST_API void close_elements();
// Calls fill; a dataset that throws makes the module fail at start-up,
// naming the declaration of the suite open_elements opened.
RAVIX_TEST_API void fill_dataset(auto_dataset_fill fill, void const* make, void* samples);
// Fails the data-driven declaration registered next at start-up with this
// description: its dataset could not be made.
RAVIX_TEST_API void dataset_error(char const* what);
// The library destroys a declaration's samples at exit.
RAVIX_TEST_API void keep_declaration(void* declaration, void (*destroy)(void*));

// The master suite of the module named by RAVIX_TEST_MODULE, stringized
// (a name, or a string literal whose quotes are dropped), from the
// auto-registered units that --run_test selects.
RAVIX_TEST_API test_suite* make_module_test_tree(char const* stringized);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#define RAVIX_AUTO_DETAIL_STRINGIZE_(x) #x
#define RAVIX_AUTO_DETAIL_STRINGIZE(x) RAVIX_AUTO_DETAIL_STRINGIZE_(x)
#define RAVIX_AUTO_DETAIL_CAT_(a, b) a##b
#define RAVIX_AUTO_DETAIL_CAT(a, b) RAVIX_AUTO_DETAIL_CAT_(a, b)
#define RAVIX_AUTO_DETAIL_END ::ravix::unit_test::ut_detail::end_of_decorators()
#define RAVIX_AUTO_DETAIL_DECORATING(...)                                                          \
    [] {                                                                                           \
        using namespace ::ravix::unit_test::decorator;                                             \
        ::ravix::unit_test::ut_detail::decorate_last({__VA_ARGS__});                               \
    }

// RAVIX_AUTO_TEST_CASE(name [, decorators...]) { body }
#define RAVIX_AUTO_TEST_CASE(...) RAVIX_AUTO_DETAIL_CASE(__VA_ARGS__, RAVIX_AUTO_DETAIL_END)
#define RAVIX_AUTO_DETAIL_CASE(name, ...)                                                          \
    static void name();                                                                            \
    static ::ravix::unit_test::ut_detail::auto_test_case_registrar const name##_ravix_registrar(   \
        #name, &name, __FILE__, __LINE__, RAVIX_AUTO_DETAIL_DECORATING(__VA_ARGS__));              \
    static void name()

// RAVIX_FIXTURE_TEST_CASE(name, F [, decorators...]) { body, a member of a fresh F }
// F is built and destroyed inside the monitored call, so a throwing
// constructor or destructor is a described failure of this test case.
#define RAVIX_FIXTURE_TEST_CASE(...)                                                               \
    RAVIX_AUTO_DETAIL_FIXTURE_CASE(__VA_ARGS__, RAVIX_AUTO_DETAIL_END)
#define RAVIX_AUTO_DETAIL_FIXTURE_CASE(name, F, ...)                                               \
    namespace {                                                                                    \
    struct name : public F {                                                                       \
        void test_method();                                                                        \
    };                                                                                             \
    }                                                                                              \
    static void name##_ravix_invoker() {                                                           \
        struct name ravix_fixture_; /* a type even where a function has its name */                \
        ravix_fixture_.test_method();                                                              \
    }                                                                                              \
    static ::ravix::unit_test::ut_detail::auto_test_case_registrar const name##_ravix_registrar(   \
        #name, &name##_ravix_invoker, __FILE__, __LINE__,                                          \
        RAVIX_AUTO_DETAIL_DECORATING(__VA_ARGS__));                                                \
    void name::test_method()

// RAVIX_AUTO_TEST_SUITE(name [, decorators...]) ... RAVIX_AUTO_TEST_SUITE_END()
// A suite is also a C++ namespace; reopening it (here or in another file)
// adds to the same suite.
#define RAVIX_AUTO_TEST_SUITE(...) RAVIX_AUTO_DETAIL_SUITE(__VA_ARGS__, RAVIX_AUTO_DETAIL_END)
#define RAVIX_AUTO_DETAIL_SUITE(name, ...)                                                         \
    namespace name {                                                                               \
    static ::ravix::unit_test::ut_detail::auto_test_suite_registrar const                          \
        RAVIX_AUTO_DETAIL_CAT(ravix_auto_suite_,                                                   \
                              __LINE__)(#name, RAVIX_AUTO_DETAIL_DECORATING(__VA_ARGS__));
#define RAVIX_AUTO_TEST_SUITE_END()                                                                \
    static ::ravix::unit_test::ut_detail::auto_test_suite_end const RAVIX_AUTO_DETAIL_CAT(         \
        ravix_auto_suite_end_, __LINE__);                                                          \
    }

// RAVIX_GLOBAL_FIXTURE(F): an F constructed before the first test case of the
// module runs and destroyed after the last, both inside the monitor.
#define RAVIX_GLOBAL_FIXTURE(F)                                                                    \
    static ::ravix::unit_test::ut_detail::global_fixture_registrar const RAVIX_AUTO_DETAIL_CAT(    \
        ravix_global_fixture_, __LINE__)(::ravix::unit_test::decorator::fixture<F>())

#endif
