// Messages, checkpoints, errors and failures made with the macros, symbol
// tests, operands evaluated once, and macros as single statements.
#include <ravix/test/unit_test.hpp>

#include <iomanip>
#include <stdexcept>

using namespace ravix::unit_test;

// Three kinds of definition for is_defined: one with a value, one that expands to nothing and one
// that expands to its own name. The preprocessor does not expand a macro again inside its own
// expansion, so the last ends as the same text it started from.
#define RAVIX_E2E_ONE 1
#define RAVIX_E2E_EMPTY
#define RAVIX_E2E_SELF RAVIX_E2E_SELF

namespace {

void messages() {
    // std::hex applies to what follows it, so 42 is written in decimal and 255 as ff.
    RAVIX_MESSAGE("value is " << 42 << ", in hex " << std::hex << 255);
    RAVIX_MESSAGE("");
    // Set right before the throw, so that "step 2 of 3" is the last checkpoint when the exception
    // leaves the body.
    RAVIX_CHECKPOINT("step " << 2 << " of 3");
    throw 42;
}

void errors() {
    RAVIX_ERROR("something "
                << "went wrong");
    RAVIX_ERROR("");
    RAVIX_MESSAGE("errors do not end the test case");
}

void fails() {
    RAVIX_FAIL("giving up at " << 3);
    RAVIX_MESSAGE("not reached");
}

// The two checks of the self-named macro are opposites, so exactly one of them passes.
void is_defined() {
    RAVIX_CHECK(RAVIX_IS_DEFINED(RAVIX_E2E_ONE));
    RAVIX_CHECK(RAVIX_IS_DEFINED(RAVIX_E2E_EMPTY));
    RAVIX_CHECK(!RAVIX_IS_DEFINED(RAVIX_E2E_SELF));
    RAVIX_CHECK(RAVIX_IS_DEFINED(RAVIX_E2E_UNDEFINED));
    RAVIX_CHECK(RAVIX_IS_DEFINED(RAVIX_E2E_SELF));
}

// Shared by once_each and single_statements. once_each expects to start from 0, so it has to run
// before single_statements, which also calls next().
int s_calls = 0;
int next() { return ++s_calls; }
bool is_even(int n) { return n % 2 == 0; }

// A failing check shows the value its operand had, without evaluating it
// again.
void once_each() {
    RAVIX_CHECK_EQUAL(next(), 1);
    // This call returns 2. Evaluating the operand again for the report would show 3 and make the
    // failure look like 3 against 3.
    RAVIX_CHECK_EQUAL(next(), 3);
    RAVIX_CHECK(next() == 4);
    RAVIX_CHECK_PREDICATE(is_even, (next()));
    RAVIX_CHECK_CLOSE(next(), 5, 1);
    // The sixth call returns 6, so the value tested is 0.
    RAVIX_CHECK_SMALL(next() - 6, 0);
    RAVIX_CHECK_BITWISE_EQUAL(next(), 0);
    RAVIX_CHECK_MESSAGE(next() == 0, "calls so far: " << s_calls);
    RAVIX_CHECK_NO_THROW(next());
    // Nine checks above call next() once each, so the count is 9 when no macro evaluates its
    // operand twice.
    RAVIX_MESSAGE("operands evaluated: " << s_calls);
}

// The branches have no braces on purpose: a macro that expanded to several statements, or to a
// block followed by the semicolon, would cut the else off from its if and not compile.
void single_statements() {
    bool const yes = true;
    if (yes)
        RAVIX_CHECK(yes);
    else
        RAVIX_CHECK(!yes);
    if (!yes)
        RAVIX_CHECK_EQUAL(1, 2);
    else
        RAVIX_CHECK_EQUAL(2, 2);
    if (yes)
        RAVIX_MESSAGE("the if branch");
    else
        RAVIX_MESSAGE("the else branch");
    if (!yes)
        RAVIX_CHECK_THROW(throw 1, int);
    else
        RAVIX_CHECK_NO_THROW(next());
    if (yes)
        RAVIX_CHECK_PREDICATE(is_even, (2));
    else
        RAVIX_ERROR("never");
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("check_messages");
    master->add(RAVIX_TEST_CASE(&messages));
    master->add(RAVIX_TEST_CASE(&errors));
    master->add(RAVIX_TEST_CASE(&fails));
    master->add(RAVIX_TEST_CASE(&is_defined));
    master->add(RAVIX_TEST_CASE(&once_each));
    master->add(RAVIX_TEST_CASE(&single_statements));
    return master;
}
