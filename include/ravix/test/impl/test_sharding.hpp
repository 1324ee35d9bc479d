// The sharding protocol of distributed test runners: which share of the test
// cases this process runs, from --shard or TEST_SHARD_INDEX and
// TEST_TOTAL_SHARDS.
#ifndef RAVIX_TEST_IMPL_TEST_SHARDING_HPP
#define RAVIX_TEST_IMPL_TEST_SHARDING_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/impl/test_selection_internal.hpp>

#include <vector>

namespace ravix {
namespace unit_test {
class test_suite;

namespace ut_detail {

struct shard_choice {
    unsigned index; // from 0
    unsigned total; // 0: no sharding
};

// "INDEX/TOTAL" from the option when given, else the two variables; total 0
// when neither is set. Throws std::logic_error, naming the value, when a
// value is malformed, one variable is missing, or INDEX is not below TOTAL.
shard_choice parse_shard(const_string option, char const* index_variable,
                         char const* total_variable);

// The master suite of this process's shard, as asked for by the parameters
// and the environment; touches the file TEST_SHARD_STATUS_FILE names, if
// any, to tell the runner that sharding is understood.
test_suite* apply_sharding(test_suite* master);

// The share of shard index (from 0) of total: the test cases are taken in
// listing order, each with every test case it depends on (through its own
// dependencies or its suites') as one group, and the groups dealt round-robin,
// so the shards together hold every test case once and a dependency always
// runs in its dependent's shard. Suites holding a kept node are kept.
std::vector<bool> shard_nodes(std::vector<selection_node> const& nodes, unsigned index,
                              unsigned total);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
