// Data-driven and typed test cases, display names and labels, as a module
// that never says `using namespace`.
#define RAVIX_TEST_MODULE data_cases
#include <ravix/test/unit_test.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {
// Trial division up to the square root: a composite n has a divisor d with d * d <= n. For 9 the
// loop stops at d = 3 and returns false; for 2 and 3 it does not run at all. The last line rejects
// 1, 0 and negative numbers, which skip the loop too.
bool is_prime(int n) {
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return n > 1;
}

// Both words need three letters, as lengths has that 3 written into its expected value.
std::vector<std::string> const words = {"one", "two"};
} // namespace

struct widget {};
typedef ravix::unit_test::type_list<int, double, widget> three_types;

// Five values, the fourth (9) no prime.
RAVIX_DATA_TEST_CASE(primes, ravix::unit_test::data::values(2, 3, 5, 9, 11)) {
    RAVIX_CHECK(is_prime(sample));
}

RAVIX_DATA_TEST_CASE(lengths,
                     ravix::unit_test::data::cartesian(words,
                                                       ravix::unit_test::data::values(1, 2))) {
    // A sample is a word and a number: ("two", 2) gives 3 * 2 on the left and 3u * 2 on the right.
    RAVIX_CHECK_EQUAL(std::get<0>(sample).size() * std::get<1>(sample), 3u * std::get<1>(sample));
}

RAVIX_DATA_TEST_CASE(pairs,
                     ravix::unit_test::data::zip(words, ravix::unit_test::data::values(1, 2)),
                     label("fast")) {
    RAVIX_CHECK(!std::get<0>(sample).empty());
}

// The function makes a number and its square from an index, so index 2 gives the pair (2, 4).
RAVIX_DATA_TEST_CASE(squares, ravix::unit_test::data::generate(3, [](std::size_t i) {
                         return std::make_pair(static_cast<int>(i), static_cast<int>(i * i));
                     })) {
    RAVIX_CHECK_EQUAL(sample.first * sample.first, sample.second);
}

RAVIX_TYPED_TEST_CASE(default_constructs, three_types) {
    // The braces are needed: a const int cannot be left without an initializer.
    T const value{};
    (void)value;
    RAVIX_CHECK(sizeof(T) > 0);
}

RAVIX_AUTO_TEST_SUITE(counter_tests, display_name("Counter"), label("unit"))

RAVIX_AUTO_TEST_CASE(starts_at_zero, display_name("starts at zero, always!")) {
    RAVIX_CHECK_EQUAL(0, 0);
}

RAVIX_AUTO_TEST_CASE(counts_slowly, label("slow"), timeout(5)) { RAVIX_CHECK(true); }

// Punctuation that a filter or an output format could treat specially; the doubled backslash is a
// single one in the name.
RAVIX_AUTO_TEST_CASE(odd_name, display_name("a/b, c* d! e@ f\\g")) { RAVIX_CHECK(true); }

RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_CASE(slow_and_fast, label("slow"), label("fast")) { RAVIX_CHECK(true); }
