// Sharding: the share of the test cases a shard runs, and reading which
// shard this process is.
#include <ravix/test/impl/test_sharding.hpp>

#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/unit_test_parameters.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

std::size_t group_root(std::vector<std::size_t>& parent, std::size_t n) {
    while (parent[n] != n) {
        parent[n] = parent[parent[n]];
        n = parent[n];
    }
    return n;
}

void cases_below(std::vector<selection_node> const& nodes, std::size_t root,
                 std::vector<std::size_t>& out) {
    if (nodes[root].is_case) {
        out.push_back(root);
        return;
    }
    for (std::size_t child : nodes[root].children)
        cases_below(nodes, child, out);
}

// Digits only, within unsigned; false otherwise.
bool read_unsigned(std::string const& text, unsigned& value) {
    if (text.empty() || text.size() > 9)
        return false;
    value = 0;
    for (char const c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return true;
}

[[noreturn]] void bad_shard(std::string const& what) {
    throw std::logic_error("invalid shard " + what +
                           ": expected INDEX/TOTAL, two decimal numbers with INDEX below TOTAL");
}

} // namespace

std::vector<bool> shard_nodes(std::vector<selection_node> const& nodes, unsigned index,
                              unsigned total) {
    std::vector<std::size_t> listing; // the test cases in listing order
    cases_below(nodes, 0, listing);

    std::vector<std::size_t> parent(nodes.size());
    for (std::size_t n = 0; n < nodes.size(); ++n)
        parent[n] = n;
    std::vector<std::size_t> depended_on;
    for (std::size_t c : listing) {
        for (std::size_t up = c; up != no_selection_node; up = nodes[up].parent) {
            for (std::size_t dependency : nodes[up].dependencies) {
                depended_on.clear();
                cases_below(nodes, dependency, depended_on);
                for (std::size_t d : depended_on)
                    parent[group_root(parent, d)] = group_root(parent, c);
            }
        }
    }

    // A group's rank is that of its first test case in listing order.
    std::vector<std::size_t> rank(nodes.size(), no_selection_node);
    std::size_t groups = 0;
    std::vector<bool> kept(nodes.size(), false);
    for (std::size_t c : listing) {
        std::size_t const root = group_root(parent, c);
        if (rank[root] == no_selection_node)
            rank[root] = groups++;
        kept[c] = rank[root] % total == index;
    }
    for (std::size_t n = nodes.size(); n-- > 1;)
        if (kept[n])
            kept[nodes[n].parent] = true;
    kept[0] = true;
    return kept;
}

shard_choice parse_shard(const_string option, char const* index_variable,
                         char const* total_variable) {
    shard_choice choice = {0, 0};
    std::string index_text;
    std::string total_text;
    std::string shown;
    if (!option.is_empty()) {
        std::string const text(option.begin(), option.end());
        std::size_t const slash = text.find('/');
        shown = "\"" + text + "\"";
        if (slash == std::string::npos)
            bad_shard(shown);
        index_text = text.substr(0, slash);
        total_text = text.substr(slash + 1);
    } else {
        if (!index_variable && !total_variable)
            return choice;
        index_text = index_variable ? index_variable : "";
        total_text = total_variable ? total_variable : "";
        shown = "TEST_SHARD_INDEX=\"" + index_text + "\" TEST_TOTAL_SHARDS=\"" + total_text + "\"";
        if (!index_variable || !total_variable)
            bad_shard(shown);
    }
    if (!read_unsigned(index_text, choice.index) || !read_unsigned(total_text, choice.total) ||
        choice.total == 0 || choice.index >= choice.total)
        bad_shard(shown);
    return choice;
}

test_suite* apply_sharding(test_suite* master) {
    shard_choice const choice = parse_shard(
        runtime_config::shard(), std::getenv("TEST_SHARD_INDEX"), std::getenv("TEST_TOTAL_SHARDS"));
    if (choice.total == 0)
        return master;
    if (char const* status = std::getenv("TEST_SHARD_STATUS_FILE")) {
        if (*status) {
            std::FILE* f = std::fopen(status, "a");
            if (!f)
                throw std::logic_error(std::string("cannot touch the shard status file \"") +
                                       status + "\": " + std::strerror(errno));
            std::fclose(f);
        }
    }
    return select_shard(*master, choice.index, choice.total);
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
