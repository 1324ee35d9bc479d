// Every check macro passing and failing, for the tool level named by the
// first argument: check, warn or require. Run with --log_level=all, so that
// the passing checks show their entries too.
#include <ravix/test/unit_test.hpp>
#include "scenarios.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ravix::unit_test;
using ravix::test_tools::predicate_result;

namespace {

bool is_even(int n) { return n % 2 == 0; }
// Both ends count as inside the range, so in_range(3, 3, 9) holds.
bool in_range(int n, int lo, int hi) { return lo <= n && n <= hi; }
bool always_false() { return false; }
bool always_true() { return true; }

// A predicate that explains itself.
predicate_result is_positive(int n) {
    // The outcome is fixed here from n > 0, and the text is added only when it is false. For -3
    // the result is false and carries "-3 is not positive"; for 3 it is true with no text.
    predicate_result r(n > 0);
    if (!r)
        r.message() << n << " is not positive";
    return r;
}

// Compares the characters with strcmp, as == between two char pointers would compare addresses.
bool says_bad(std::runtime_error const& e) { return std::strcmp(e.what(), "bad") == 0; }

void throws_bad() { throw std::runtime_error("bad"); }
// std::logic_error and std::runtime_error are siblings under std::exception, so a handler for the
// second does not catch the first.
void throws_logic() { throw std::logic_error("not a runtime error"); }
// An int is outside the std::exception hierarchy, so not even a handler for std::exception takes
// it.
void throws_int() { throw 7; }
void throws_nothing() {}

// The checks below rely on n being odd, positive and not 4. Another value could turn a check that
// is meant to fail into one that passes.
int const n = 3;
double const x = 1.5;
// The three vectors are picked for how they differ: b has the length of a but another value at
// index 1 (5 against 2), while c equals the start of a and stops one element short.
std::vector<int> const a = {1, 2, 3};
std::vector<int> const b = {1, 5, 3};
std::vector<int> const c = {1, 2};

// ---- RAVIX_CHECK...

void check_passes() {
    RAVIX_CHECK(n == 3);
    RAVIX_CHECK_MESSAGE(n == 3, "n is " << n);
    RAVIX_CHECK_EQUAL(n, 3);
    // The values differ by 0.00001, about 0.0000067 of x or 0.00067 percent, so they are within
    // 0.01 whether that is read as a fraction or as a percentage.
    RAVIX_CHECK_CLOSE(x, 1.50001, 0.01);
    RAVIX_CHECK_SMALL(1e-7, 1e-6);
    RAVIX_CHECK_PREDICATE(is_even, (4));
    // The inner parentheses keep the argument list, commas included, as one macro argument. The
    // call becomes in_range(3, 1, 9), which holds.
    RAVIX_CHECK_PREDICATE(in_range, (n, std::min(1, 2), 9));
    // An empty pair of parentheses stands for a predicate that takes no arguments.
    RAVIX_CHECK_PREDICATE(always_true, ());
    RAVIX_CHECK_EQUAL_COLLECTIONS(a.begin(), a.end(), a.begin(), a.end());
    RAVIX_CHECK_BITWISE_EQUAL(0x5, 5);
    RAVIX_CHECK_THROW(throws_bad(), std::runtime_error);
    RAVIX_CHECK_NO_THROW(throws_nothing());
    RAVIX_CHECK_EXCEPTION(throws_bad(), std::runtime_error, says_bad);
    RAVIX_CHECK(is_positive(n));
}

void check_fails() {
    RAVIX_CHECK(n == 4);
    RAVIX_CHECK_MESSAGE(n == 4, "n is " << n << ", not 4");
    RAVIX_CHECK_EQUAL(n, 4);
    // Here the gap is 0.1, about 6.7 percent of x, which is over the tolerance as a fraction and
    // as a percentage.
    RAVIX_CHECK_CLOSE(x, 1.6, 0.01);
    // The difference is about 0.00001, ten times the tolerance of 0.000001.
    RAVIX_CHECK_SMALL(x - 1.49999, 1e-6);
    RAVIX_CHECK_PREDICATE(is_even, (n));
    // The lower bound is std::max(5, 4), so the call is in_range(3, 5, 9) and 3 falls below the
    // range.
    RAVIX_CHECK_PREDICATE(in_range, (n, std::max(5, 4), 9));
    RAVIX_CHECK_PREDICATE(always_false, ());
    // This predicate returns a predicate_result and not a bool, so the failure has a text of its
    // own, "-3 is not positive".
    RAVIX_CHECK_PREDICATE(is_positive, (-n));
    // Same length, with one mismatch at index 1.
    RAVIX_CHECK_EQUAL_COLLECTIONS(a.begin(), a.end(), b.begin(), b.end());
    // Here the common elements 1 and 2 match and only the lengths differ, 3 against 2.
    RAVIX_CHECK_EQUAL_COLLECTIONS(a.begin(), a.end(), c.begin(), c.end());
    // Binary 101 against 110: the two lowest bits differ and the third agrees.
    RAVIX_CHECK_BITWISE_EQUAL(0x5, 0x6);
    // Three ways to miss the expected exception follow: nothing thrown, a standard exception of
    // another branch, and a value that is no standard exception.
    RAVIX_CHECK_THROW(throws_nothing(), std::runtime_error);
    RAVIX_CHECK_THROW(throws_logic(), std::runtime_error);
    RAVIX_CHECK_THROW(throws_int(), std::runtime_error);
    RAVIX_CHECK_NO_THROW(throws_bad());
    // The type matches and only the predicate fails. The negation works because the macro writes
    // its argument straight before the caught exception, giving !says_bad(e); wrapping the
    // argument in parentheses there would stop this from compiling.
    RAVIX_CHECK_EXCEPTION(throws_bad(), std::runtime_error, !says_bad);
    RAVIX_CHECK_EXCEPTION(throws_nothing(), std::runtime_error, says_bad);
    RAVIX_CHECK(is_positive(-n));
}

// The values a failing RAVIX_CHECK_EQUAL shows, by type.
struct opaque {
    int id;
    bool operator==(opaque const& other) const { return id == other.id; }
};

// The failing pairs cover kinds of value that are easily shown badly: null strings, control
// characters, bytes, nearly equal doubles and a type that cannot be streamed. The last two checks
// pass.
void check_equal_shows_values() {
    std::string const name = "abd";
    char const* const null_name = nullptr;
    std::vector<int> const empty;
    RAVIX_CHECK_EQUAL(name, "abc");
    RAVIX_CHECK_EQUAL(null_name, "abc");
    RAVIX_CHECK_EQUAL('a', 'b');
    RAVIX_CHECK_EQUAL('\n', '\t');
    RAVIX_CHECK_EQUAL(static_cast<unsigned char>(65), static_cast<unsigned char>(66));
    // In IEEE doubles the sum is 0.30000000000000004, not 0.3. Written with the default six digits
    // both sides would read 0.3, and the failure would make no sense to a reader.
    RAVIX_CHECK_EQUAL(0.1 + 0.2, 0.3);
    RAVIX_CHECK_EQUAL(1.5f, 2.5f);
    // With a 32-bit int, the built-in == would turn -1 into 4294967295 and find the two equal. The
    // check fails only if it compares by mathematical value.
    RAVIX_CHECK_EQUAL(-1, 0xFFFFFFFFu);
    RAVIX_CHECK_EQUAL(empty.size(), 1);
    RAVIX_CHECK_EQUAL(opaque{1}, opaque{2});
    RAVIX_CHECK_EQUAL(true, false);
    // Content, not addresses; sizes against plain literals without warnings.
    std::string const abc = "abc";
    // The string's buffer and the literal lie at different addresses, so comparing pointers would
    // fail here.
    RAVIX_CHECK_EQUAL(abc.c_str(), "abc");
    RAVIX_CHECK_EQUAL(empty.size(), 0);
}

// ---- RAVIX_WARN...

void warn_passes() {
    RAVIX_WARN(n == 3);
    RAVIX_WARN_MESSAGE(n == 3, "n is " << n);
    RAVIX_WARN_EQUAL(n, 3);
    RAVIX_WARN_CLOSE(x, 1.50001, 0.01);
    RAVIX_WARN_SMALL(1e-7, 1e-6);
    RAVIX_WARN_PREDICATE(is_even, (4));
    RAVIX_WARN_EQUAL_COLLECTIONS(a.begin(), a.end(), a.begin(), a.end());
    RAVIX_WARN_BITWISE_EQUAL(0x5, 5);
    RAVIX_WARN_THROW(throws_bad(), std::runtime_error);
    RAVIX_WARN_NO_THROW(throws_nothing());
    RAVIX_WARN_EXCEPTION(throws_bad(), std::runtime_error, says_bad);
}

// Stays one test case, unlike the require level, because the warnings after a failed one still
// have to run.
void warn_fails() {
    RAVIX_WARN(n == 4);
    RAVIX_WARN_MESSAGE(n == 4, "n is " << n << ", not 4");
    RAVIX_WARN_EQUAL(n, 4);
    RAVIX_WARN_CLOSE(x, 1.6, 0.01);
    RAVIX_WARN_SMALL(x - 1.49999, 1e-6);
    RAVIX_WARN_PREDICATE(is_even, (n));
    RAVIX_WARN_EQUAL_COLLECTIONS(a.begin(), a.end(), b.begin(), b.end());
    RAVIX_WARN_BITWISE_EQUAL(0x5, 0x6);
    RAVIX_WARN_THROW(throws_nothing(), std::runtime_error);
    RAVIX_WARN_NO_THROW(throws_bad());
    RAVIX_WARN_EXCEPTION(throws_bad(), std::runtime_error, !says_bad);
}

// ---- RAVIX_REQUIRE...: every failure ends its test case, so each has its
// own, and the line after it never runs.

void require_passes() {
    RAVIX_REQUIRE(n == 3);
    RAVIX_REQUIRE_MESSAGE(n == 3, "n is " << n);
    RAVIX_REQUIRE_EQUAL(n, 3);
    RAVIX_REQUIRE_CLOSE(x, 1.50001, 0.01);
    RAVIX_REQUIRE_SMALL(1e-7, 1e-6);
    RAVIX_REQUIRE_PREDICATE(is_even, (4));
    RAVIX_REQUIRE_EQUAL_COLLECTIONS(a.begin(), a.end(), a.begin(), a.end());
    RAVIX_REQUIRE_BITWISE_EQUAL(0x5, 5);
    RAVIX_REQUIRE_THROW(throws_bad(), std::runtime_error);
    RAVIX_REQUIRE_NO_THROW(throws_nothing());
    RAVIX_REQUIRE_EXCEPTION(throws_bad(), std::runtime_error, says_bad);
}

// Defines a test case body around one failing statement. If the statement did not end the test
// case, the "not reached" error would show in the log. Commas inside the statement's own
// parentheses do not split the macro's arguments.
#define RAVIX_E2E_REQUIRE_FAILS(name, statement)                                                   \
    void name() {                                                                                  \
        statement;                                                                                 \
        RAVIX_ERROR("not reached");                                                                \
    }

RAVIX_E2E_REQUIRE_FAILS(require, RAVIX_REQUIRE(n == 4))
RAVIX_E2E_REQUIRE_FAILS(require_message, RAVIX_REQUIRE_MESSAGE(n == 4, "n is " << n))
RAVIX_E2E_REQUIRE_FAILS(require_equal, RAVIX_REQUIRE_EQUAL(n, 4))
RAVIX_E2E_REQUIRE_FAILS(require_close, RAVIX_REQUIRE_CLOSE(x, 1.6, 0.01))
RAVIX_E2E_REQUIRE_FAILS(require_small, RAVIX_REQUIRE_SMALL(x - 1.49999, 1e-6))
RAVIX_E2E_REQUIRE_FAILS(require_predicate, RAVIX_REQUIRE_PREDICATE(is_even, (n)))
RAVIX_E2E_REQUIRE_FAILS(require_equal_collections,
                        RAVIX_REQUIRE_EQUAL_COLLECTIONS(a.begin(), a.end(), c.begin(), c.end()))
RAVIX_E2E_REQUIRE_FAILS(require_bitwise_equal, RAVIX_REQUIRE_BITWISE_EQUAL(0x5, 0x6))
RAVIX_E2E_REQUIRE_FAILS(require_throw, RAVIX_REQUIRE_THROW(throws_nothing(), std::runtime_error))
RAVIX_E2E_REQUIRE_FAILS(require_no_throw, RAVIX_REQUIRE_NO_THROW(throws_bad()))
RAVIX_E2E_REQUIRE_FAILS(require_exception,
                        RAVIX_REQUIRE_EXCEPTION(throws_bad(), std::runtime_error, !says_bad))

// A failed fatal check inside the statement of another check still ends
// the test case; it is not taken for an exception of the statement.
void requires_failing() { RAVIX_REQUIRE(n == 4); }
// The outer check is only at check level, so its own failure would let the body go on to "not
// reached". It is the inner requirement that has to end the test case, passing through the outer
// check on its way.
RAVIX_E2E_REQUIRE_FAILS(require_inside_no_throw, RAVIX_CHECK_NO_THROW(requires_failing()))

void add(test_suite* s, char const* name, void (*body)()) { s->add(new test_case(name, body)); }

test_suite* check_level() {
    test_suite* s = RAVIX_TEST_SUITE("check");
    add(s, "check_passes", &check_passes);
    add(s, "check_fails", &check_fails);
    add(s, "check_equal_shows_values", &check_equal_shows_values);
    return s;
}

test_suite* warn_level() {
    test_suite* s = RAVIX_TEST_SUITE("warn");
    add(s, "warn_passes", &warn_passes);
    add(s, "warn_fails", &warn_fails);
    return s;
}

// Each function made by RAVIX_E2E_REQUIRE_FAILS is listed here by hand; one that is defined but
// not added would not run.
test_suite* require_level() {
    test_suite* s = RAVIX_TEST_SUITE("require");
    add(s, "require_passes", &require_passes);
    add(s, "require", &require);
    add(s, "require_message", &require_message);
    add(s, "require_equal", &require_equal);
    add(s, "require_close", &require_close);
    add(s, "require_small", &require_small);
    add(s, "require_predicate", &require_predicate);
    add(s, "require_equal_collections", &require_equal_collections);
    add(s, "require_bitwise_equal", &require_bitwise_equal);
    add(s, "require_throw", &require_throw);
    add(s, "require_no_throw", &require_no_throw);
    add(s, "require_exception", &require_exception);
    add(s, "require_inside_no_throw", &require_inside_no_throw);
    return s;
}

// Pairs the word given as first argument with the function that builds its tree, so "warn" leads
// to warn_level.
e2e::scenario const s_scenarios[] = {
    {"check", &check_level}, {"warn", &warn_level}, {"require", &require_level}};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    return e2e::build_scenario(s_scenarios, argc, argv);
}
