// The correction of a shuffled order that keeps dependent siblings in their
// declared order, and the cycle check of start-up.
#include <ravix/test/impl/test_dependencies.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace ravix::unit_test;

namespace {

void nothing() {}

// A suite of single-letter test cases; deps holds "xy" pairs: x depends on y.
test_suite* suite_of(std::string const& letters, std::vector<char const*> const& deps) {
    test_suite* suite = new test_suite("s");
    std::vector<test_case*> cases;
    for (char letter : letters) {
        cases.push_back(
            new test_case(std::string(1, letter), callback0<ut_detail::unused>(&nothing)));
        suite->add(cases.back());
    }
    for (char const* pair : deps)
        cases[letters.find(pair[0])]->depends_on(cases[letters.find(pair[1])]);
    return suite;
}

std::string corrected(std::string const& letters, std::vector<char const*> const& deps,
                      std::string const& shuffled) {
    test_suite* suite = suite_of(letters, deps);
    std::vector<std::size_t> order;
    for (char c : shuffled)
        order.push_back(letters.find(c));
    ut_detail::keep_dependencies_in_order(*suite, order);
    std::string out;
    for (std::size_t position : order)
        out += letters[position];
    return out;
}

} // namespace

TEST(keep_dependencies_in_order, moves_only_the_dependants_just_after_what_they_follow) {
    struct {
        char const* letters;
        std::vector<char const*> deps;
        char const* shuffled;
        char const* expected;
    } const cases[] = {
        {"abcd", {}, "dbca", "dbca"},              // no dependencies: untouched
        {"abcd", {"ba"}, "bdca", "dcab"},          // b goes just after a
        {"abcd", {"ba"}, "abdc", "abdc"},          // already after: stays next to a
        {"abcd", {"ba", "cb"}, "cbda", "dabc"},    // a chain follows in order
        {"abcd", {"da", "db"}, "dbca", "bcad"},    // after the last of several
        {"abcd", {"ac"}, "cabd", "acbd"},          // a later sibling needed: it moves
        {"abcde", {"eb", "ca"}, "ecbda", "bedac"}, // two moves, the others in place
    };
    for (auto const& c : cases)
        EXPECT_EQ(corrected(c.letters, c.deps, c.shuffled), c.expected) << c.shuffled;
}

TEST(check_dependency_cycles, names_the_units_of_a_cycle) {
    test_suite* master = new test_suite("master");
    test_suite* inner = suite_of("abc", {"ab", "bc", "ca"});
    master->add(inner);
    try {
        ut_detail::check_dependency_cycles(*master);
        ADD_FAILURE() << "no cycle found";
    } catch (std::logic_error const& ex) {
        EXPECT_EQ(std::string(ex.what()),
                  "the dependencies of test units form a cycle: \"s/a\" -> \"s/b\" -> \"s/c\" -> "
                  "\"s/a\"");
    }
    test_suite* acyclic = new test_suite("master");
    acyclic->add(suite_of("abc", {"ab", "bc", "ac"}));
    EXPECT_NO_THROW(ut_detail::check_dependency_cycles(*acyclic));
}
