// Pieces of the test tree that need no run: test case names and the
// callbacks that hold test case bodies.
#include <ravix/test/callback.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <gtest/gtest.h>

using namespace ravix::unit_test;

// Exactly one ampersand goes, and only from the front: "&&f" keeps its second, "a&b" is untouched,
// and "&" alone becomes empty.
TEST(normalize_test_case_name, drops_one_leading_ampersand_only) {
    struct {
        char const* name;
        char const* expected;
    } const cases[] = {
        {"&f", "f"}, {"&&f", "&f"}, {"f", "f"}, {"", ""}, {"a&b", "a&b"}, {"&", ""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(ut_detail::normalize_test_case_name(c.name), c.expected) << c.name;
}

namespace {
// Shared by the whole file, so a test that counts calls sets it to 0 first.
int s_calls = 0;
void counts_calls() { ++s_calls; }
int returns_seven() { return 7; }
} // namespace

TEST(callback0, holds_functions_and_lambdas_and_shares_the_body_between_copies) {
    s_calls = 0;
    callback0<> from_function(&counts_calls);
    callback0<> copy = from_function;
    from_function();
    copy();
    EXPECT_EQ(s_calls, 2);

    // Captured by reference, so a call through any copy of the callback raises this same variable.
    int captured = 0;
    callback0<> from_lambda([&captured] { ++captured; });
    callback0<> assigned;
    // A callback made without a callable tests false; assignment then gives it a body to call.
    EXPECT_FALSE(static_cast<bool>(assigned));
    assigned = from_lambda;
    assigned();
    EXPECT_EQ(captured, 1);
}

TEST(callback0, with_a_result_type_returns_the_callables_result) {
    callback0<int> seven(&returns_seven);
    EXPECT_EQ(seven(), 7);
    callback0<int> lambda([] { return 3; });
    EXPECT_EQ(lambda(), 3);
}
