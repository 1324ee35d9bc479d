// Sharding: which test cases each shard keeps on a small plain tree, and the
// reading of shard values.
#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/impl/test_sharding.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using ravix::unit_test::const_string;
using ravix::unit_test::ut_detail::no_selection_node;
using ravix::unit_test::ut_detail::parse_shard;
using ravix::unit_test::ut_detail::selection_node;
using ravix::unit_test::ut_detail::shard_choice;
using ravix::unit_test::ut_detail::shard_nodes;

namespace {

// master: c0, s/ {c1, c2 (depends on c0)}, u (depends on s/c1)/ {c3}, c4, c5
struct shard_tree {
    std::vector<selection_node> nodes;

    std::size_t add(char const* name, bool is_case, std::size_t parent) {
        nodes.push_back(selection_node(const_string(name), is_case, parent));
        if (parent != no_selection_node)
            nodes[parent].children.push_back(nodes.size() - 1);
        return nodes.size() - 1;
    }

    // Dependencies tie the six test cases into four groups: {c0, c2}, {c1, c3}, {c4} and {c5}. The
    // one on suite u counts for c3 inside it.
    shard_tree() {
        add("master", false, no_selection_node);
        std::size_t const c0 = add("c0", true, 0);
        std::size_t const s = add("s", false, 0);
        std::size_t const c1 = add("c1", true, s);
        std::size_t const c2 = add("c2", true, s);
        nodes[c2].dependencies.push_back(c0);
        std::size_t const u = add("u", false, 0);
        nodes[u].dependencies.push_back(c1);
        add("c3", true, u);
        add("c4", true, 0);
        add("c5", true, 0);
    }

    // Lists suites as well as test cases, since a shard must keep the suites that lead to its test
    // cases. Bare names are enough because they are unique in this tree.
    std::string kept(unsigned index, unsigned total) const {
        std::vector<bool> const k = shard_nodes(nodes, index, total);
        std::string out;
        for (std::size_t n = 0; n < nodes.size(); ++n)
            if (k[n])
                out += (out.empty() ? "" : " ") +
                       std::string(nodes[n].name.begin(), nodes[n].name.end());
        return out;
    }
};

// A test case and what it depends on are dealt as one, in listing order.
TEST(ShardNodes, DealsDependencyGroupsRoundRobin) {
    shard_tree const tree;
    EXPECT_EQ(tree.kept(0, 1), "master c0 s c1 c2 u c3 c4 c5");
    // Group g goes to shard g % total. With two shards, groups 0 and 2 give c0, c2 and c4, and
    // groups 1 and 3 give c1, c3 and c5. Suite s has a test case in both, so both keep it.
    EXPECT_EQ(tree.kept(0, 2), "master c0 s c2 c4");
    EXPECT_EQ(tree.kept(1, 2), "master s c1 u c3 c5");
    EXPECT_EQ(tree.kept(0, 3), "master c0 s c2 c5");
    EXPECT_EQ(tree.kept(1, 3), "master s c1 u c3");
    EXPECT_EQ(tree.kept(2, 3), "master c4");
    // Four groups cannot fill ten shards; a shard without work keeps the master alone and is no
    // error.
    EXPECT_EQ(tree.kept(9, 10), "master");
}

TEST(ParseShard, ReadsTheOptionBeforeTheVariables) {
    // A total of 0 stands for "no sharding asked for".
    shard_choice const none = parse_shard(const_string(), nullptr, nullptr);
    EXPECT_EQ(none.total, 0u);
    // The variables hold a valid pair too, so 2 and 5 show that the option wins.
    shard_choice const option = parse_shard(const_string("2/5"), "0", "1");
    EXPECT_EQ(option.index, 2u);
    EXPECT_EQ(option.total, 5u);
    shard_choice const variables = parse_shard(const_string(), "3", "4");
    EXPECT_EQ(variables.index, 3u);
    EXPECT_EQ(variables.total, 4u);
}

TEST(ParseShard, RefusesMalformedValues) {
    // The index must be below the total, which rules out "2/2" and "0/0"; signs, blanks and
    // trailing text are refused as well.
    char const* const bad_options[] = {"1",    "1/",  "/2",    "2/2",  "0/0",         "-1/2",
                                       "1/+2", "a/b", "1/2/3", " 1/2", "9999999999/2"};
    for (char const* option : bad_options)
        EXPECT_THROW(parse_shard(const_string(option), nullptr, nullptr), std::logic_error)
            << option;
    // One variable without the other is an error, and an empty value counts as set but malformed,
    // unlike null.
    EXPECT_THROW(parse_shard(const_string(), "1", nullptr), std::logic_error);
    EXPECT_THROW(parse_shard(const_string(), nullptr, "4"), std::logic_error);
    EXPECT_THROW(parse_shard(const_string(), "", ""), std::logic_error);
}

} // namespace
