// The --run_test matcher on patterns that make a backtracking matcher blow
// up: each family grows one size, and the time must grow linearly with it
// (Google Benchmark fits the complexity; see the BigO rows).
#include <ravix/test/impl/test_selection_internal.hpp>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using ravix::unit_test::const_string;
using ravix::unit_test::ut_detail::no_selection_node;
using ravix::unit_test::ut_detail::select_nodes;
using ravix::unit_test::ut_detail::selection_node;

namespace {

const_string text_of(std::string const& s) { return const_string(s.data(), s.data() + s.size()); }

// A master suite of fan_out suites, each of fan_out suites, ... down to
// depth, with leaves named after their place; plus one case of 80 letters.
struct tree {
    std::vector<std::string> names;
    std::vector<selection_node> nodes;

    std::size_t add(std::size_t name, bool is_case, std::size_t parent) {
        nodes.push_back(selection_node(text_of(names[name]), is_case, parent));
        if (parent != no_selection_node)
            nodes[parent].children.push_back(nodes.size() - 1);
        return nodes.size() - 1;
    }

    tree(int depth, int fan_out) {
        names.push_back("master");
        names.push_back(std::string(79, 'a') + "b");
        for (int i = 0; i < fan_out; ++i)
            names.push_back("n" + std::to_string(i));
        nodes.reserve(1 << 16);
        add(0, false, no_selection_node);
        add(1, true, 0);
        grow(0, depth, fan_out);
    }

    void grow(std::size_t parent, int depth, int fan_out) {
        std::vector<std::size_t> level(1, parent);
        for (int d = 0; d < depth; ++d) {
            std::vector<std::size_t> next;
            for (std::size_t p : level)
                for (int i = 0; i < fan_out; ++i)
                    next.push_back(add(static_cast<std::size_t>(2 + i), d + 1 == depth, p));
            level.swap(next);
        }
    }
};

// "*" n times then "x", against the 80-letter name (which it does not match).
void stars_then_x(benchmark::State& state) {
    tree const t(1, 2);
    std::string filter(static_cast<std::size_t>(state.range(0)), '*');
    filter += "x,n0"; // n0 keeps the selection from being empty
    for (auto _ : state)
        benchmark::DoNotOptimize(select_nodes(t.nodes, text_of(filter)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(stars_then_x)->RangeMultiplier(4)->Range(64, 1 << 16)->Complexity(benchmark::oN);

// A filter of n bytes: "*a" pieces in one name, against the 80-letter name.
void long_name_pattern(benchmark::State& state) {
    tree const t(1, 2);
    std::string filter;
    while (filter.size() < static_cast<std::size_t>(state.range(0)))
        filter += "*a";
    filter += "*,n0";
    for (auto _ : state)
        benchmark::DoNotOptimize(select_nodes(t.nodes, text_of(filter)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(long_name_pattern)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Complexity(benchmark::oN);

// A filter of n bytes of alternatives that name nothing, over a small tree.
void many_alternatives(benchmark::State& state) {
    tree const t(2, 4);
    std::string filter;
    while (filter.size() < static_cast<std::size_t>(state.range(0)))
        filter += "n*x/*y,";
    filter += "n0";
    for (auto _ : state)
        benchmark::DoNotOptimize(select_nodes(t.nodes, text_of(filter)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(many_alternatives)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Complexity(benchmark::oN);

// n alternatives of wildcard paths down a nested tree of 4^5 test cases,
// each alternative selecting and excluding parts of it.
void nested_alternatives(benchmark::State& state) {
    tree const t(5, 4);
    std::string filter;
    for (int i = 0; i < state.range(0); ++i)
        filter += (i % 2 ? "!*/n" : "n") + std::to_string(i % 4) + "/*/n*/*" +
                  std::to_string(i % 3) + "/*,";
    for (auto _ : state)
        benchmark::DoNotOptimize(select_nodes(t.nodes, text_of(filter)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(nested_alternatives)->RangeMultiplier(4)->Range(4, 1024)->Complexity(benchmark::oN);

} // namespace
