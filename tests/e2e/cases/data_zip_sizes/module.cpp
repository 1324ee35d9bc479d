// Zipped datasets of different sizes cannot be paired up: refused at
// start-up, naming the declaration.
#define RAVIX_TEST_MODULE zip_sizes
#include <ravix/test/unit_test.hpp>

#include <vector>

namespace {
std::vector<int> const three = {1, 2, 3};
std::vector<int> const two = {1, 2};
} // namespace

RAVIX_DATA_TEST_CASE(uneven, ravix::unit_test::data::zip(three, two)) {
    RAVIX_CHECK(std::get<0>(sample) >= std::get<1>(sample));
}

RAVIX_AUTO_TEST_CASE(fine) { RAVIX_CHECK(true); }
