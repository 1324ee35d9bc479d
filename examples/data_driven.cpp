// Data-driven test cases: one declaration, one test case per element of a
// dataset, each selected, listed, reported and discovered on its own.
#define RAVIX_TEST_MODULE data_driven
#include <ravix/test/unit_test.hpp>

#include <string>
#include <utility>
#include <vector>

using namespace ravix::unit_test;

namespace {
std::vector<std::string> const names = {"ada", "grace", "linus"};
std::vector<std::size_t> const lengths = {3, 5, 5};
} // namespace

// squares/_0 to squares/_3; a failing element's log line and report show
// "sample = ..." to tell which one it was.
RAVIX_DATA_TEST_CASE(squares, data::values(0, 1, 2, 3)) { RAVIX_CHECK_GE(sample * sample, sample); }

// Any range serves: a container of the module's own.
RAVIX_DATA_TEST_CASE(names_are_lower_case, names) {
    for (char c : sample)
        RAVIX_CHECK(c >= 'a' && c <= 'z');
}

// Several parameters at once: paired up by place...
RAVIX_DATA_TEST_CASE(lengths_match, data::zip(names, lengths)) {
    RAVIX_CHECK_EQUAL(std::get<0>(sample).size(), std::get<1>(sample));
}

// ... or every combination (six test cases).
RAVIX_DATA_TEST_CASE(concatenates, data::cartesian(names, data::values("!", "?"))) {
    std::string const joined = std::get<0>(sample) + std::get<1>(sample);
    RAVIX_CHECK_EQUAL(joined.size(), std::get<0>(sample).size() + 1);
}

// A generator: element i is made by calling the function with i.
RAVIX_DATA_TEST_CASE(powers_of_two, data::generate(8, [](std::size_t i) {
                         return std::make_pair(i, std::size_t(1) << i);
                     })) {
    RAVIX_CHECK_EQUAL(sample.second >> sample.first, 1u);
}
