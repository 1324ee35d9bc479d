// The dependencies between test units as the run needs them: cycles refused
// at start-up, and a shuffled order that never puts a dependant before the
// sibling it depends on.
#ifndef RAVIX_TEST_IMPL_TEST_DEPENDENCIES_HPP
#define RAVIX_TEST_IMPL_TEST_DEPENDENCIES_HPP

#include <cstddef>
#include <vector>

namespace ravix {
namespace unit_test {
class test_suite;

namespace ut_detail {

// Throws std::logic_error naming the units when a unit of master's tree
// reaches itself by following depends_on (itself included).
void check_dependency_cycles(test_suite const& master);

// order holds the positions of suite's children after the shuffle. Every
// child that depends, itself or through units inside it, on earlier-declared
// siblings is moved to just after the last of them, and so is a child that
// earlier-declared siblings depend on (they stay skipped, as in declared
// order); the others keep their shuffled order. A suite without
// dependencies between its children is left as it is.
void keep_dependencies_in_order(test_suite const& suite, std::vector<std::size_t>& order);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
