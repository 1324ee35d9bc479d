// check_impl called directly with every check type at every tool level,
// passing and failing, for the tree named by the first argument. The module
// sets the log threshold to log_success itself, so passing checks show too.
#include <ravix/test/unit_test.hpp>
#include "scenarios.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

using namespace ravix::unit_test;
using namespace ravix::test_tools;
using namespace ravix::test_tools::tt_detail;

namespace {

// every_type walks this list from top to bottom, so its order is the order of the output. A new
// check type needs an entry here, a case in send and an instance in fatal().
check_type const s_types[] = {check_predicate,
                              check_with_message,
                              check_equal,
                              check_close,
                              check_small,
                              check_bitwise_equal,
                              plain_message,
                              set_checkpoint,
                              check_predicate_with_args,
                              check_equal_collections,
                              check_ne,
                              check_lt,
                              check_le,
                              check_gt,
                              check_ge};

// One check of the given type, with the arguments its layout reads.
void send(predicate_result const& pr, tool_level tl, check_type ct) {
    // Holds the description. Types whose case writes nothing into it, such as check_equal, pass it
    // on empty.
    ravix::wrap_stringstream d;
    // No case evaluates anything: pr alone decides the outcome and the strings are only text to
    // show. The number after ct counts name and value pairs for check_predicate_with_args; the
    // other types pass 0 even when strings follow.
    switch (ct) {
    case check_predicate:
        d << "v.empty()";
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 0);
        break;
    case check_with_message:
        d << "size is " << 3;
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 0);
        break;
    case check_equal:
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 0, "a", "1", "b", "2");
        break;
    case check_close:
        // "not read" holds the place between the second value and the tolerance. Were that
        // position ever printed, the words would show up in the output. check_small has the same
        // kind of gap before its own tolerance.
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 0, "x", "1.5", "y", "1.6", "not read",
                   "0.01");
        break;
    case check_small:
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 0, "v", "1e-05", "not read", "1e-06");
        break;
    case check_bitwise_equal:
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 0, "flags", "mask");
        break;
    case plain_message:
        d << "a plain message";
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 0);
        break;
    case set_checkpoint:
        d << "a checkpoint";
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 0);
        break;
    case check_predicate_with_args:
        d << "in_range";
        // The count 3 must agree with the three pairs that follow: n is 3, lo is 5, hi is 9. A
        // passing run sends these same values, although 3 lies outside 5 to 9.
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 3, "n", "3", "lo", "5", "hi", "9");
        break;
    case check_equal_collections:
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 0, "a.begin()", "a.end()", "b.begin()",
                   "b.end()");
        break;
    case check_ne:
    case check_lt:
    case check_le:
    case check_gt:
    case check_ge:
        // The five comparisons share one layout and the same operands, so a passing check_lt is
        // sent with 5 and 3 as well.
        check_impl(pr, d, __FILE__, __LINE__, tl, ct, 0, "a", "5", "b", "3");
        break;
    }
}

// The bool converts to a predicate_result without a message; message_streams covers results that
// carry one.
void every_type(bool outcome, tool_level tl) {
    for (check_type ct : s_types)
        send(outcome, tl, ct);
}

// A test case body takes no arguments, so each of these fixes one pair of outcome and level.
void failing_at_warning() { every_type(false, tool_warning); }
void failing_at_error() { every_type(false, tool_error); }
void passing_at_warning() { every_type(true, tool_warning); }
void passing_at_error() { every_type(true, tool_error); }
void passing_at_fatal() { every_type(true, tool_fatal); }
// tool_passed counts as passed and reads as passed whatever the outcome.
void failing_at_passed() { every_type(false, tool_passed); }

// The checkpoint goes through check_impl with a failing result at warning level, and the body goes
// on to the throw. What is thrown is an int, not a std::exception.
void checkpoint_then_exception() {
    send(false, tool_warning, set_checkpoint);
    throw 42;
}

// A failed fatal check ends its test case: nothing after it runs.
template <check_type Ct> void failing_at_fatal() {
    // Each type gets a test case of its own, since every_type would stop at its first entry here.
    // The second check is a probe: it would appear in the output if the body went on.
    send(false, tool_fatal, Ct);
    send(false, tool_error, check_predicate);
}

// The same probe for a type outside the table: the second check shows whether the fatal level
// still ends the body when there is no layout to write.
void fatal_outside_the_table() {
    ravix::wrap_stringstream d;
    d << "never written";
    check_impl(false, d, __FILE__, __LINE__, tool_fatal, static_cast<check_type>(15), 0);
    send(false, tool_error, check_predicate);
}

void outside_the_tables() {
    // One stream serves all the calls below, and its text gives itself away if any of them writes
    // it.
    ravix::wrap_stringstream d;
    d << "never written";
    // A check type outside the table at warning and error level: counted,
    // never written.
    check_impl(false, d, __FILE__, __LINE__, tool_warning, static_cast<check_type>(15), 0);
    check_impl(false, d, __FILE__, __LINE__, tool_error, static_cast<check_type>(15), 0);
    // A tool level outside the table: a failed assertion, nothing written.
    check_impl(false, d, __FILE__, __LINE__, static_cast<tool_level>(7), check_predicate, 0);
    // ... and a passing one reads as passed.
    check_impl(true, d, __FILE__, __LINE__, static_cast<tool_level>(7), check_predicate, 0);
}

// A predicate without arguments: the count is 0 and no pairs follow, once failing and once
// passing.
void no_arguments() {
    ravix::wrap_stringstream d;
    d << "always";
    check_impl(false, d, __FILE__, __LINE__, tool_error, check_predicate_with_args, 0);
    check_impl(true, d, __FILE__, __LINE__, tool_error, check_predicate_with_args, 0);
}

void message_streams() {
    // The same result is sent under three types, so its reason meets a layout with operands, one
    // with only a description, and a plain message.
    predicate_result with_reason(false);
    with_reason.message() << "the reason: " << 42;
    send(with_reason, tool_error, check_equal);
    send(with_reason, tool_warning, check_predicate);
    // An empty message still brings its separator.
    predicate_result empty_reason(false);
    // Nothing is written to the stream; asking for it is enough to set this result apart from the
    // bare false that every_type sends.
    empty_reason.message();
    send(empty_reason, tool_error, check_predicate);
    // A plain message never shows one; a passing check does.
    send(with_reason, tool_warning, plain_message);
    // The passing result needs the log_success threshold set at the bottom to be seen.
    predicate_result passing(true);
    passing.message() << "shown when passing too";
    send(passing, tool_error, check_equal);
}

// Takes the name separately from the body, which lets the instances of failing_at_fatal carry
// short names such as "ne".
void add(test_suite* s, char const* name, void (*body)()) { s->add(new test_case(name, body)); }

test_suite* warning() {
    test_suite* s = RAVIX_TEST_SUITE("warning");
    add(s, "failing_at_warning", &failing_at_warning);
    add(s, "passing_at_warning", &passing_at_warning);
    add(s, "checkpoint_then_exception", &checkpoint_then_exception);
    return s;
}

test_suite* error() {
    test_suite* s = RAVIX_TEST_SUITE("error");
    add(s, "failing_at_error", &failing_at_error);
    add(s, "passing_at_error", &passing_at_error);
    return s;
}

// One instance of failing_at_fatal for each entry of s_types, in the same order, then the type
// outside the table. Passing checks do not end the body, so passing_at_fatal covers the whole list
// in a single test case.
test_suite* fatal() {
    test_suite* s = RAVIX_TEST_SUITE("fatal");
    add(s, "predicate", &failing_at_fatal<check_predicate>);
    add(s, "with_message", &failing_at_fatal<check_with_message>);
    add(s, "equal", &failing_at_fatal<check_equal>);
    add(s, "close", &failing_at_fatal<check_close>);
    add(s, "small", &failing_at_fatal<check_small>);
    add(s, "bitwise_equal", &failing_at_fatal<check_bitwise_equal>);
    add(s, "plain_message", &failing_at_fatal<plain_message>);
    add(s, "set_checkpoint", &failing_at_fatal<set_checkpoint>);
    add(s, "predicate_with_args", &failing_at_fatal<check_predicate_with_args>);
    add(s, "equal_collections", &failing_at_fatal<check_equal_collections>);
    add(s, "ne", &failing_at_fatal<check_ne>);
    add(s, "lt", &failing_at_fatal<check_lt>);
    add(s, "le", &failing_at_fatal<check_le>);
    add(s, "gt", &failing_at_fatal<check_gt>);
    add(s, "ge", &failing_at_fatal<check_ge>);
    add(s, "outside_the_table", &fatal_outside_the_table);
    add(s, "passing_at_fatal", &passing_at_fatal);
    return s;
}

test_suite* passed() {
    test_suite* s = RAVIX_TEST_SUITE("passed");
    add(s, "failing_at_passed", &failing_at_passed);
    return s;
}

test_suite* odd() {
    test_suite* s = RAVIX_TEST_SUITE("odd");
    add(s, "outside_the_tables", &outside_the_tables);
    add(s, "no_arguments", &no_arguments);
    add(s, "message_streams", &message_streams);
    return s;
}

// The first command line argument is matched with these names, so a tree has to be listed here to
// be run.
e2e::scenario const s_scenarios[] = {
    {"warning", &warning}, {"error", &error}, {"fatal", &fatal}, {"passed", &passed}, {"odd", &odd},
};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    unit_test_log.set_threshold_level(log_success);
    return e2e::build_scenario(s_scenarios, argc, argv);
}
