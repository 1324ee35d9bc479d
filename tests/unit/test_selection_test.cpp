// The path filter on a small plain tree: which test cases each filter keeps.
#include <ravix/test/impl/test_selection_internal.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using ravix::unit_test::const_string;
using ravix::unit_test::ut_detail::no_selection_node;
using ravix::unit_test::ut_detail::select_nodes;
using ravix::unit_test::ut_detail::selection_node;

namespace {

// master
//   top
//   s/ a, b (depends on top), in/ deep
//   t,x/ a
//   *odd*
struct sample_tree {
    // Nodes refer to each other by index into this vector, so entries may be appended but not
    // removed or reordered; parent, children and dependencies would then point at the wrong nodes.
    std::vector<selection_node> nodes;
    // Parallel to nodes: paths[n] is the hand-written path of nodes[n], so expected values do not
    // rest on how the filter splits names.
    std::vector<std::string> paths;

    // The parent must have been added before, because its list of children is updated at once.
    // Adding each suite before its contents makes index order the same as listing order.
    std::size_t add(char const* name, bool is_case, std::size_t parent, char const* path) {
        nodes.push_back(selection_node(const_string(name), is_case, parent));
        paths.push_back(path);
        if (parent != no_selection_node)
            nodes[parent].children.push_back(nodes.size() - 1);
        return nodes.size() - 1;
    }

    // The indices come out as master 0, top 1, s 2, s/a 3, s/b 4, s/in 5, s/in/deep 6, "t,x" 7,
    // its a 8 and "*odd*" 9.
    sample_tree() {
        add("master", false, no_selection_node, "");
        std::size_t const top = add("top", true, 0, "top");
        std::size_t const s = add("s", false, 0, "s");
        add("a", true, s, "s/a");
        std::size_t const b = add("b", true, s, "s/b");
        nodes[b].dependencies.push_back(top);
        std::size_t const in = add("in", false, s, "s/in");
        add("deep", true, in, "s/in/deep");
        // The comma is part of this one name, so a filter has to escape it; unescaped it would
        // separate two alternatives.
        std::size_t const t = add("t,x", false, 0, "t,x");
        add("a", true, t, "t,x/a");
        add("*odd*", true, 0, "*odd*");
    }

    // Suites that select_nodes keeps are left out of the text, so these tests say nothing about
    // them. A filter that keeps no test case throws, and the exception passes through to the
    // caller.
    std::string kept_cases(char const* filter) const {
        std::vector<bool> const kept = select_nodes(nodes, const_string(filter));
        std::string out;
        // Walking by index fixes the order of the result: "s/in/deep,top" still lists top (1)
        // before s/in/deep (6).
        for (std::size_t n = 0; n < nodes.size(); ++n)
            if (kept[n] && nodes[n].is_case)
                out += (out.empty() ? "" : " ") + paths[n];
        return out;
    }
};

// One row of a filter table, used for both the path filters and the label filters.
struct filter_case {
    char const* filter;
    char const* kept;
};

class filter_test : public ::testing::TestWithParam<filter_case> {};

TEST_P(filter_test, keeps_the_named_test_cases) {
    sample_tree const tree;
    EXPECT_EQ(tree.kept_cases(GetParam().filter), GetParam().kept) << GetParam().filter;
}

// Dependencies are added after exclusions: "!top" leaves s/b, which brings top back, while
// "!top,!s/b" leaves nothing that needs it. In the last row the pattern is three names deep, so
// s/a and s/b cannot match and only s/in/deep does.
INSTANTIATE_TEST_SUITE_P(
    filters, filter_test,
    ::testing::Values(filter_case{"", "top s/a s/b s/in/deep t,x/a *odd*"},
                      filter_case{"s/a", "s/a"},                     // exact path
                      filter_case{"s", "top s/a s/b s/in/deep"},     // a whole suite
                      filter_case{"s/in/deep,top", "top s/in/deep"}, // alternatives, tree order
                      filter_case{"*/a", "s/a t,x/a"},               // wildcard name
                      filter_case{"s/*", "top s/a s/b s/in/deep"},   // s/b brings top along
                      filter_case{"*", "top s/a s/b s/in/deep t,x/a *odd*"},
                      filter_case{"!s", "top t,x/a *odd*"}, // only exclusions
                      filter_case{"s,!s/in", "top s/a s/b"},
                      filter_case{"!top", "top s/a s/b s/in/deep t,x/a *odd*"}, // needed by s/b
                      filter_case{"!top,!s/b", "s/a s/in/deep t,x/a *odd*"},
                      filter_case{"t\\,x/a", "t,x/a"},   // escaped comma
                      filter_case{"\\*odd\\*", "*odd*"}, // escaped stars are plain
                      filter_case{"s/a,,", "s/a"},       // empty alternatives
                      filter_case{"s//a/", "s/a"},       // empty names
                      filter_case{"s/*/d*p", "s/in/deep"}));

// Four ways to end up with nothing: an unknown name, a path that goes on below a test case, an
// exclusion of everything, and an alternative that matches nothing beside an exclusion.
TEST(select_nodes, a_filter_that_keeps_no_test_case_is_an_error) {
    sample_tree const tree;
    for (char const* filter : {"nope", "s/a/too_deep", "!*", "s/nope,!s"}) {
        try {
            select_nodes(tree.nodes, const_string(filter));
            // Reached only if the call above returned instead of throwing.
            ADD_FAILURE() << filter;
        } catch (std::logic_error const& ex) {
            EXPECT_EQ(std::string(ex.what()),
                      std::string("no test case matches the filter \"") + filter + "\"");
        }
    }
}

// A master holding one test case of the given name: does the filter keep it?
bool keeps(std::string const& name, std::string const& filter) {
    std::vector<selection_node> nodes;
    nodes.push_back(selection_node(const_string("master"), false, no_selection_node));
    // The begin and end pointers give the length directly, and the string they point into outlives
    // the nodes.
    nodes.push_back(selection_node(const_string(name.data(), name.data() + name.size()), true, 0));
    nodes[0].children.push_back(1);
    // select_nodes reports an empty selection by throwing, so for a tree with a single test case
    // the exception means "not kept".
    try {
        return select_nodes(nodes, const_string(filter.data(), filter.data() + filter.size()))[1];
    } catch (std::logic_error const&) {
        return false;
    }
}

// No pattern here holds a comma, a slash or a leading ! or @, so each filter is one plain name and
// the result depends on the wildcards alone.
TEST(select_nodes, wildcards_match_any_run_of_characters) {
    // The traps are overlap and greed. "ab*ba" needs at least four characters, so "aba" may not
    // use its b twice. "*aa" on "aaa" must let the star take the first a; settling on the first
    // "aa" would leave a letter over.
    struct {
        char const* pattern;
        char const* name;
        bool matches;
    } const cases[] = {
        {"a*", "a", true},        {"a*", "abc", true},      {"a*", "ba", false},
        {"*a", "ba", true},       {"*a", "ab", false},      {"a*b", "ab", true},
        {"a*b", "a", false},      {"a*b", "aXb", true},     {"a*b", "aXbY", false},
        {"*a*b*", "xaybz", true}, {"*a*b*", "xbya", false}, {"a*b*a", "aba", true},
        {"a*b*a", "ab", false},   {"ab*ba", "aba", false},  {"***", "anything", true},
        {"a**b", "ab", true},     {"*aa", "aaa", true},     {"a\\*", "a*", true},
        {"a\\*", "ab", false},    {"*\\**", "x*y", true},   {"*\\**", "xy", false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(keeps(c.name, c.pattern), c.matches) << c.pattern << " on " << c.name;
}

// Each would take the backtracking matcher of old longer than any run, or
// its stack: the answers must come at once, and be right.
TEST(select_nodes, pathological_filters_are_answered_at_once) {
    std::string const long_name(80, 'a');
    std::string const stars(50, '*');
    // The name has no x, so every way of sharing out 80 letters among 50 stars fails, and trying
    // them one by one would not end in useful time.
    EXPECT_FALSE(keeps(long_name, stars + "x"));
    EXPECT_TRUE(keeps(long_name + "x", stars + "x"));
    std::string alternating;
    for (int i = 0; i < 40; ++i)
        alternating += "a*";
    // The pattern asks for 40 letters a in order and then a final b that the name lacks; without
    // the b the last star takes the remaining letters.
    EXPECT_FALSE(keeps(long_name, alternating + "b"));
    EXPECT_TRUE(keeps(long_name, alternating));

    // 1 MB filters: one name of wildcards and letters, and many alternatives.
    std::string huge_name;
    // Two characters a round reach 1048576 exactly, which makes 524288 pairs of a star and a
    // letter.
    while (huge_name.size() < (1u << 20))
        huge_name += "*a";
    // At least 524288 letters are needed, so 80 are too few, while the 1048576 of the next line
    // are enough.
    EXPECT_FALSE(keeps(long_name, huge_name));
    EXPECT_TRUE(keeps(std::string(1u << 20, 'a'), huge_name));
    std::string alternatives;
    // Each round adds nine characters ending in a comma, so the text ends in an empty alternative,
    // and "tar*" appended below becomes an alternative of its own.
    while (alternatives.size() < (1u << 20))
        alternatives += "nope/*x*,";
    EXPECT_FALSE(keeps("target", alternatives));
    EXPECT_TRUE(keeps("target", alternatives + "tar*"));
}

} // namespace

// What a filter takes along only as a dependency: discovered tests leave it
// out of their result, since its own test reports it.
TEST(select_nodes, tells_which_test_cases_came_along_as_dependencies) {
    sample_tree const tree;
    // A test case that the filter names itself does not count as brought along, hence nothing for
    // "s/b,top" or for the empty filter, which selects everything. With "!top" it is excluded by
    // name and comes back only through s/b.
    struct {
        char const* filter;
        char const* brought_along;
    } const cases[] = {
        {"s/b", "top"}, {"s", "top"}, {"s/b,top", ""}, {"s/a", ""}, {"", ""}, {"!top", "top"},
    };
    for (auto const& c : cases) {
        // Starts empty for each filter; select_nodes has to leave one flag per node in it, since
        // the loop below indexes it up to nodes.size().
        std::vector<bool> by_dependency;
        select_nodes(tree.nodes, const_string(c.filter), &by_dependency);
        std::string out;
        for (std::size_t n = 0; n < tree.nodes.size(); ++n)
            if (by_dependency[n] && tree.nodes[n].is_case)
                out += (out.empty() ? "" : " ") + tree.paths[n];
        EXPECT_EQ(out, c.brought_along) << c.filter;
    }
}

namespace {

// master
//   fast_one [fast]
//   s [slow]/ a, b [gpu]
//   u/ c [slow], @home
struct labelled_tree {
    std::vector<selection_node> nodes;
    std::vector<std::string> paths;

    // Works as in sample_tree, with at most one label per node; a null label means none. The label
    // goes to nodes.back(), which is still the node just added.
    std::size_t add(char const* name, bool is_case, std::size_t parent, char const* path,
                    char const* label = nullptr) {
        nodes.push_back(selection_node(const_string(name), is_case, parent));
        paths.push_back(path);
        if (label)
            nodes.back().labels.push_back(const_string(label));
        if (parent != no_selection_node)
            nodes[parent].children.push_back(nodes.size() - 1);
        return nodes.size() - 1;
    }

    // The label slow sits once on a suite and once on a test case, so "@slow" has to find
    // inherited and direct labels alike. The name "@home" begins with the label sign without being
    // a label.
    labelled_tree() {
        add("master", false, no_selection_node, "");
        add("fast_one", true, 0, "fast_one", "fast");
        std::size_t const s = add("s", false, 0, "s", "slow");
        add("a", true, s, "s/a");
        add("b", true, s, "s/b", "gpu");
        std::size_t const u = add("u", false, 0, "u");
        add("c", true, u, "u/c", "slow");
        add("@home", true, u, "u/@home");
    }

    std::string kept_cases(char const* filter) const {
        std::vector<bool> const kept = select_nodes(nodes, const_string(filter));
        std::string out;
        for (std::size_t n = 0; n < nodes.size(); ++n)
            if (kept[n] && nodes[n].is_case)
                out += (out.empty() ? "" : " ") + paths[n];
        return out;
    }
};

// A fixture of its own, because an instantiation runs every TEST_P of its fixture: sharing
// filter_test would run these filters on sample_tree too.
class label_filter_test : public ::testing::TestWithParam<filter_case> {};

TEST_P(label_filter_test, keeps_the_labelled_test_cases) {
    labelled_tree const tree;
    EXPECT_EQ(tree.kept_cases(GetParam().filter), GetParam().kept) << GetParam().filter;
}

// "@slow,!@gpu" starts from s/a, s/b and u/c and loses s/b. In the last row the escaped comma
// stays inside the label "sl,ow", which no node carries, so fast_one alone is left.
INSTANTIATE_TEST_SUITE_P(
    labels, label_filter_test,
    ::testing::Values(filter_case{"@slow", "s/a s/b u/c"},       // a suite's label covers it
                      filter_case{"!@slow", "fast_one u/@home"}, // exclusion
                      filter_case{"@slow,!@gpu", "s/a u/c"},
                      filter_case{"u/@slow", "u/c"}, // only below the path
                      filter_case{"@gpu,fast_one", "fast_one s/b"},
                      filter_case{"u/\\@home", "u/@home"}, // an escaped @ is plain
                      filter_case{"@sl\\,ow,fast_one", "fast_one"}));

} // namespace

TEST(select_nodes, a_label_nothing_carries_selects_nothing) {
    labelled_tree const tree;
    EXPECT_THROW(select_nodes(tree.nodes, const_string("@none")), std::logic_error);
    // Unescaped, "@home" asks for a label home below u; the test case of that name does not
    // satisfy it.
    EXPECT_THROW(select_nodes(tree.nodes, const_string("u/@home")), std::logic_error);
}
