// Operands users write every day: values inside temporaries, operands with
// side effects, volatile objects and bit-fields, strings of every character
// type, string views against null, infinities, strings holding NUL, and a
// value printer that throws. Each test case holds passing checks (counted in
// the report) and failing ones (shown in the log).
#include <ravix/test/unit_test.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace ravix::unit_test;
using ravix::test_tools::predicate_result;

namespace {

// The value lives on the heap, owned by the temporary: a reference to it
// that outlives the temporary reads freed memory.
struct boxed {
    std::unique_ptr<int> p;
    // Dereferences without a null test, so p must be set. make_boxed sets it for each boxed used
    // here. The reference is good only until the end of the full expression that made the
    // temporary.
    int const& value() const { return *p; }
};
boxed make_boxed(int v) { return boxed{std::make_unique<int>(v)}; }

struct boxed_double {
    // The same ownership as boxed, with a double for the closeness and smallness checks.
    std::unique_ptr<double> p;
    double const& value() const { return *p; }
};
boxed_double make_boxed_double(double v) { return boxed_double{std::make_unique<double>(v)}; }

// Here the value sits inside the temporary itself and not on the heap, so `*make_optional(1)`
// refers into an object that dies with the full expression.
std::optional<int> make_optional(int v) { return v; }
// The added "!" forces a new string: "x" becomes "x!". Its c_str() points into that temporary, so
// the check must compare and print before the string is destroyed.
std::string make_string(char const* s) { return std::string(s) + "!"; }

void values_inside_temporaries() {
    RAVIX_CHECK_EQUAL(make_boxed(42).value(), 42);
    RAVIX_CHECK_EQUAL(*make_optional(1), 1);
    RAVIX_CHECK_EQUAL(make_string("x").c_str(), "x!");
    RAVIX_CHECK_CLOSE(make_boxed_double(1.0).value(), 1.0, 0.1);
    RAVIX_CHECK_SMALL(make_boxed_double(0.01).value(), 0.1);
    RAVIX_CHECK_LT(make_boxed(1).value(), 2);
    // failing: the values come from the living temporaries
    RAVIX_CHECK_EQUAL(make_boxed(41).value(), 42);
    // Compares "y!" with "x!". The log can show "y!" only if the text is read while the temporary
    // string is alive.
    RAVIX_CHECK_EQUAL(make_string("y").c_str(), "x!");
    RAVIX_CHECK_CLOSE(make_boxed_double(1.5).value(), 1.0, 0.1);
    RAVIX_CHECK_SMALL(make_boxed_double(0.5).value(), 0.1);
    // Both sides are 7, so the inequality fails, with a temporary on each side.
    RAVIX_CHECK_NE(make_boxed(7).value(), *make_optional(7));
    RAVIX_CHECK_GE(make_boxed(3).value(), 4);
}

// Shared by next_value and next_double and never reset, so the numbers expected below depend on
// the order of the checks.
int s_calls = 0;
int next_value() { return ++s_calls; }
double next_double() { return static_cast<double>(++s_calls); }

// The four calls yield 1, 2, 3 and 4 in turn. A check that evaluated its operand again, say to
// print it after a failure, would push the counter on and upset the checks after it.
void operands_evaluated_once() {
    RAVIX_CHECK_EQUAL(next_value(), 1);
    RAVIX_CHECK_LT(next_value(), 1); // fails with 2
    RAVIX_CHECK_CLOSE(next_double(), 3.0, 1);
    RAVIX_CHECK_SMALL(next_double(), 1.0); // fails with 4
    // Reads the counter without calling anything: 4 proves one evaluation for each of the four
    // checks above, failing ones included.
    RAVIX_CHECK_EQUAL(s_calls, 4);
}

// Three bits hold 0 to 7 and five bits hold 0 to 31, so the 5 and 17 stored below fit without
// loss.
struct flags {
    unsigned low : 3;
    unsigned high : 5;
};

// A non-const reference cannot bind to a bit-field, and a plain const reference cannot bind
// directly to a volatile object. These checks compile only while the macros accept both kinds of
// operand.
void volatile_operands_and_bit_fields() {
    volatile int vi = 3;
    volatile double vd = 2.5;
    flags f;
    f.low = 5;
    f.high = 17;
    RAVIX_CHECK_EQUAL(vi, 3);
    RAVIX_CHECK_EQUAL(f.low, 5u);
    RAVIX_CHECK_LT(f.low, f.high);
    RAVIX_CHECK_CLOSE(vd, 2.5, 0.1);
    RAVIX_CHECK_SMALL(f.low, 6u);
    // failing
    RAVIX_CHECK_EQUAL(vi, 4);
    RAVIX_CHECK_EQUAL(f.high, 16u);
    RAVIX_CHECK_GT(f.low, f.high);
    RAVIX_CHECK_CLOSE(vd, 3.0, 0.1);
    RAVIX_CHECK_SMALL(f.high, 1u);
}

// The strings and the literals are separate arrays, so the passing checks on c_str() hold only if
// contents are compared and not addresses.
void utf16_and_utf32_strings() {
    std::u16string const word16 = u"h\u00e9llo";
    std::u32string const word32 = U"\U0001F600 ok";
    RAVIX_CHECK_EQUAL(word16.c_str(), u"h\u00e9llo");
    RAVIX_CHECK_EQUAL(word32.c_str(), U"\U0001F600 ok");
    RAVIX_CHECK_EQUAL(word16, u"h\u00e9llo");
    // The first four units are equal, and the last one decides: o sorts before p.
    RAVIX_CHECK_LT(word16.c_str(), u"h\u00e9llp");
    // failing, shown as UTF-8
    RAVIX_CHECK_EQUAL(word16.c_str(), u"hello");
    RAVIX_CHECK_EQUAL(word32.c_str(), U"\U0001F600 no");
    // The two words differ in one unit, 00e9 against 00e8, so the printed forms must keep the
    // accents for the failure to make sense.
    RAVIX_CHECK_EQUAL(word16, std::u16string(u"h\u00e8llo"));
    RAVIX_CHECK_EQUAL(word32, std::u32string(U"ok"));
    // units that are no code point
    char16_t const lone_surrogate[] = {u'a', 0xD800, u'b', 0};
    // One past 10FFFF, the last code point. In the array above, D800 is a high surrogate followed
    // by 'b' and not by a low one. Both arrays need their explicit 0, since the checks read them
    // as terminated strings.
    char32_t const beyond_unicode[] = {U'a', 0x110000, 0};
    RAVIX_CHECK_EQUAL(lone_surrogate, u"ab");
    RAVIX_CHECK_EQUAL(beyond_unicode, U"a");
    // null against a string object
    char16_t const* const null16 = nullptr;
    RAVIX_CHECK_EQUAL(word16, null16);
}

// Building a string or a view from a null pointer is undefined, so the comparison has to test the
// pointer first. Null then counts as different from any text, which makes the NE checks pass and
// the EQUAL ones fail.
void string_view_against_null() {
    std::string_view const view = "abc";
    std::string const text = "abc";
    char const* const null_text = nullptr;
    RAVIX_CHECK_NE(view, null_text);
    RAVIX_CHECK_NE(text, null_text);
    RAVIX_CHECK_EQUAL(view, "abc");
    // failing, as a std::string against null fails
    RAVIX_CHECK_EQUAL(view, null_text);
    RAVIX_CHECK_EQUAL(text, null_text);
    // Null on the left this time, so that both operand orders are covered.
    RAVIX_CHECK_EQUAL(null_text, view);
}

void closeness_of_infinities() {
    double const inf = std::numeric_limits<double>::infinity();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // inf - inf is NaN, so a test on the difference alone would reject two equal infinities.
    RAVIX_CHECK_CLOSE(inf, inf, 1);
    RAVIX_CHECK_CLOSE(-inf, -inf, 1);
    // failing
    RAVIX_CHECK_CLOSE(inf, -inf, 1);
    // 1e308 is near the top of the double range but finite, so no tolerance makes it close to
    // infinity.
    RAVIX_CHECK_CLOSE(inf, 1e308, 1);
    RAVIX_CHECK_CLOSE(-1e308, -inf, 1);
    // NaN compares unequal even to itself, so it is close to nothing.
    RAVIX_CHECK_CLOSE(nan, nan, 1);
    RAVIX_CHECK_CLOSE(nan, 1.0, 1);
    RAVIX_CHECK_CLOSE(inf, nan, 1);
}

void strings_holding_nul() {
    // The explicit length keeps the bytes after the NUL. Without it both constructors would stop
    // there, a and b would both be "a", and the failing checks would pass.
    std::string const a("a\0b", 3);
    std::string const b("a\0c", 3);
    RAVIX_CHECK_EQUAL(a, a);
    // Only the third byte differs, behind the NUL.
    RAVIX_CHECK_EQUAL(a, b);
    RAVIX_CHECK_EQUAL(a, std::string("a"));
}

struct loud {
    int v;
};
bool operator==(loud l, loud r) { return l.v == r.v; }
// Writes before it throws, so the stream already holds "loud 1" when the exception leaves.
std::ostream& operator<<(std::ostream& os, loud const& l) {
    os << "loud " << l.v;
    throw std::runtime_error("printer broke");
}
struct quiet_thrower {
    int v;
};
bool operator==(quiet_thrower l, quiet_thrower r) { return l.v == r.v; }
// Throws an int, which a handler for std::exception does not catch.
std::ostream& operator<<(std::ostream&, quiet_thrower const&) { throw 7; }

// The values differ so that the checks fail and the printers are reached. An exception escaping
// from a printer would end the test case before its last check.
void throwing_value_printer() {
    RAVIX_CHECK_EQUAL(loud{1}, loud{2});
    RAVIX_CHECK_EQUAL(quiet_thrower{1}, quiet_thrower{2});
    RAVIX_CHECK_EQUAL(1, 2); // still runs
}

// Covers explicit conversion, a plain condition and a negated one. The RAVIX_ERROR lines run only
// if a conversion gives the wrong answer.
void predicate_result_as_bool() {
    predicate_result const yes(true);
    predicate_result const no(false);
    bool const as_bool = static_cast<bool>(yes);
    RAVIX_CHECK(as_bool);
    if (no)
        RAVIX_ERROR("a false result converted to true");
    ravix::test_tools::output_test_stream out;
    out << "x";
    if (!out.is_equal("x"))
        RAVIX_ERROR("is_equal converted to false");
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    // Only functions added to this suite run; a new test function must be added here too.
    test_suite* master = RAVIX_TEST_SUITE("operands");
    master->add(RAVIX_TEST_CASE(&values_inside_temporaries));
    master->add(RAVIX_TEST_CASE(&operands_evaluated_once));
    master->add(RAVIX_TEST_CASE(&volatile_operands_and_bit_fields));
    master->add(RAVIX_TEST_CASE(&utf16_and_utf32_strings));
    master->add(RAVIX_TEST_CASE(&string_view_against_null));
    master->add(RAVIX_TEST_CASE(&closeness_of_infinities));
    master->add(RAVIX_TEST_CASE(&strings_holding_nul));
    master->add(RAVIX_TEST_CASE(&throwing_value_printer));
    master->add(RAVIX_TEST_CASE(&predicate_result_as_bool));
    return master;
}
