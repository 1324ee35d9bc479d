// The ordering and inequality checks, passing and failing, at the tool level
// named by the first argument: warn, check or require. Run with
// --log_level=all, so that the passing checks show their entries too. At
// require level each failing check is a test case of its own, as it ends it.
#include "scenarios.hpp"
#include <ravix/test/unit_test.hpp>

#include <string>

using namespace ravix::unit_test;

namespace {

int const five = 5;
int const three = 3;
// Above the largest 32-bit int (2147483647) but within 32-bit unsigned, so comparing it with a
// negative int shows whether signs are respected.
unsigned const big = 4000000000u;
std::string const apple = "apple";
// A char pointer, while apple is a std::string, so comparing the two mixes both string types.
char const* const pear = "pear";

// Pastes the upper-case level into the macro names, so WARN gives RAVIX_WARN_NE and so on. LE and
// GE get equal operands, the boundary where they differ from LT and GT. With built-in conversion
// -1 would become 4294967295 and not be less than 4000000000. The note inside uses the block form
// because a line comment would run on through the backslashes and swallow the rest of the macro.
#define RAVIX_E2E_PASSING(level)                                                                   \
    void passing() {                                                                               \
        RAVIX_##level##_NE(five, three);                                                           \
        RAVIX_##level##_LT(three, five);                                                           \
        RAVIX_##level##_LE(three, three);                                                          \
        RAVIX_##level##_GT(five, three);                                                           \
        RAVIX_##level##_GE(five, five);                                                            \
        /* by value across signs, by content for strings */                                        \
        RAVIX_##level##_LT(-1, big);                                                               \
        RAVIX_##level##_LT(apple, pear);                                                           \
        RAVIX_##level##_LE(std::string("pear").c_str(), pear);                                     \
    }

// Wraps one check in a function of its own, so that the three levels have the same set of names
// and RAVIX_E2E_TREE can list them alike.
#define RAVIX_E2E_FAILING(level, name, check)                                                      \
    void name() { check; }

namespace warn {
// The checks after this one are false in turn: 5 against 5 for ne, then operands in the wrong
// order. The signs check fails only by value, since built-in conversion would make -1 the larger;
// the strings check fails because "apple" sorts before "pear".
RAVIX_E2E_PASSING(WARN)
RAVIX_E2E_FAILING(WARN, ne, RAVIX_WARN_NE(five, 5))
RAVIX_E2E_FAILING(WARN, lt, RAVIX_WARN_LT(five, three))
RAVIX_E2E_FAILING(WARN, le, RAVIX_WARN_LE(five, three))
RAVIX_E2E_FAILING(WARN, gt, RAVIX_WARN_GT(three, five))
RAVIX_E2E_FAILING(WARN, ge, RAVIX_WARN_GE(three, five))
RAVIX_E2E_FAILING(WARN, signs, RAVIX_WARN_GT(-1, big))
RAVIX_E2E_FAILING(WARN, strings, RAVIX_WARN_GE(apple, pear))
} // namespace warn

namespace check {
// The enclosing namespace lets passing, ne, lt and the rest be defined again without clashing with
// the warn versions.
RAVIX_E2E_PASSING(CHECK)
RAVIX_E2E_FAILING(CHECK, ne, RAVIX_CHECK_NE(five, 5))
RAVIX_E2E_FAILING(CHECK, lt, RAVIX_CHECK_LT(five, three))
RAVIX_E2E_FAILING(CHECK, le, RAVIX_CHECK_LE(five, three))
RAVIX_E2E_FAILING(CHECK, gt, RAVIX_CHECK_GT(three, five))
RAVIX_E2E_FAILING(CHECK, ge, RAVIX_CHECK_GE(three, five))
RAVIX_E2E_FAILING(CHECK, signs, RAVIX_CHECK_GT(-1, big))
RAVIX_E2E_FAILING(CHECK, strings, RAVIX_CHECK_GE(apple, pear))
} // namespace check

namespace require {
// Passing requirements do not end the test case, so they can share one body; the failing ones
// below need a body each.
RAVIX_E2E_PASSING(REQUIRE)
// A failed requirement ends its test case: the message never shows.
#define RAVIX_E2E_REQUIRE(name, check)                                                             \
    void name() {                                                                                  \
        check;                                                                                     \
        RAVIX_MESSAGE("not reached");                                                              \
    }
RAVIX_E2E_REQUIRE(ne, RAVIX_REQUIRE_NE(five, 5))
RAVIX_E2E_REQUIRE(lt, RAVIX_REQUIRE_LT(five, three))
RAVIX_E2E_REQUIRE(le, RAVIX_REQUIRE_LE(five, three))
RAVIX_E2E_REQUIRE(gt, RAVIX_REQUIRE_GT(three, five))
RAVIX_E2E_REQUIRE(ge, RAVIX_REQUIRE_GE(three, five))
RAVIX_E2E_REQUIRE(signs, RAVIX_REQUIRE_GT(-1, big))
RAVIX_E2E_REQUIRE(strings, RAVIX_REQUIRE_GE(apple, pear))
} // namespace require

// Takes the level in lower case, since here it names the namespace: warn gives the function
// warn_tree, the suite name "warn" and bodies such as &warn::ne. A namespace that lacks one of the
// eight functions does not compile, and a new check has to be added both to the three namespaces
// and to this list.
#define RAVIX_E2E_TREE(level)                                                                      \
    test_suite* level##_tree() {                                                                   \
        test_suite* s = RAVIX_TEST_SUITE(#level);                                                  \
        s->add(new test_case("passing", &level::passing));                                         \
        s->add(new test_case("ne", &level::ne));                                                   \
        s->add(new test_case("lt", &level::lt));                                                   \
        s->add(new test_case("le", &level::le));                                                   \
        s->add(new test_case("gt", &level::gt));                                                   \
        s->add(new test_case("ge", &level::ge));                                                   \
        s->add(new test_case("signs", &level::signs));                                             \
        s->add(new test_case("strings", &level::strings));                                         \
        return s;                                                                                  \
    }
// These have to come after the three namespaces, whose functions they refer to, and before
// s_scenarios, which takes the address of the functions they define.
RAVIX_E2E_TREE(warn)
RAVIX_E2E_TREE(check)
RAVIX_E2E_TREE(require)

e2e::scenario const s_scenarios[] = {
    {"warn", &warn_tree}, {"check", &check_tree}, {"require", &require_tree}};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    // The table is passed whole with the arguments; its words "warn", "check" and "require" are
    // the ones the first argument can name.
    return e2e::build_scenario(s_scenarios, argc, argv);
}
