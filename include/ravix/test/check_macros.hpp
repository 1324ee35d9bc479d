// The check macros of test code: RAVIX_WARN..., RAVIX_CHECK... and
// RAVIX_REQUIRE... at the three tool levels, and the messages, checkpoints
// and failures around them.
//
// Each macro is one statement, evaluates each operand exactly once, and
// turns nothing into text while its check passes.
#ifndef RAVIX_TEST_CHECK_MACROS_HPP
#define RAVIX_TEST_CHECK_MACROS_HPP

#include <ravix/test/check_helpers.hpp>

// Turns each check of test code into a verdict and, when needed, a report. A public macro only
// picks a level and captures the written text of its operands; an implementation macro then
// evaluates them. In the inline forms a passed check asks counted_as_fast_pass, and a true answer
// ends the work there; a failure, or a false answer, goes on to a report call with texts, file,
// line and level. Comparisons, closeness, smallness, predicates and collections leave that
// decision to the function they call. Messages, checkpoints and failures skip the question and
// build a check_report directly.
#define RAVIX_TT_NS ::ravix::test_tools::tt_detail
// The level travels as the last argument of the check implementations, so the three public forms
// of a check differ in nothing else. The namespace begins with ::, which keeps these names
// resolving to the library even when the test code sits in a namespace with a nested ravix of its
// own.
#define RAVIX_TT_LEVEL_WARN RAVIX_TT_NS::tool_warning
#define RAVIX_TT_LEVEL_CHECK RAVIX_TT_NS::tool_error
#define RAVIX_TT_LEVEL_REQUIRE RAVIX_TT_NS::tool_fatal
// The # operator takes its argument unexpanded, so a second macro is needed to let expansion
// happen first. With N defined as 3, RAVIX_TT_STRINGIZE(= N) gives "= 3", while calling this one
// directly gives "= N". RAVIX_IS_DEFINED depends on that difference. Both are variadic, so that an
// expansion containing commas still becomes one text.
#define RAVIX_TT_STRINGIZE_I(...) #__VA_ARGS__
#define RAVIX_TT_STRINGIZE(...) RAVIX_TT_STRINGIZE_I(__VA_ARGS__)

// The public macros stringize their operands themselves: an operand passed on
// to another macro would be expanded first, and its text would no longer be
// the one written.

// ---- the implementations, by tool level ------------------------------------

#define RAVIX_TT_CHECK(p, p_text, tl)                                                              \
    do {                                                                                           \
        auto&& ravix_result_ = RAVIX_TT_NS::to_result(p);                                          \
        if (!RAVIX_TT_LIKELY(RAVIX_TT_NS::is_true(ravix_result_) &&                                \
                             RAVIX_TT_NS::counted_as_fast_pass()))                                 \
            RAVIX_TT_NS::report_check(ravix_result_, p_text, __FILE__, __LINE__, tl);              \
    } while (0)

// The chain m is pasted after a stream: with "n is " << n it reads text_stream(...) << "n is " <<
// n. An operator binding more loosely than <<, such as ?:, therefore needs its own parentheses
// inside m. m runs only on the slow path and only if the report is shown, so it must have no side
// effect the test relies on. send stands outside the shown() test because it hands over the
// verdict, which must arrive even when no text is built.
#define RAVIX_TT_CHECK_MESSAGE(p, m, tl)                                                           \
    do {                                                                                           \
        auto&& ravix_result_ = RAVIX_TT_NS::to_result(p);                                          \
        if (!RAVIX_TT_LIKELY(RAVIX_TT_NS::is_true(ravix_result_) &&                                \
                             RAVIX_TT_NS::counted_as_fast_pass())) {                               \
            RAVIX_TT_NS::check_report<RAVIX_TT_NS::check_with_message> ravix_report_(              \
                ravix_result_, __FILE__, __LINE__, tl);                                            \
            if (ravix_report_.shown())                                                             \
                RAVIX_TT_NS::text_stream(ravix_report_.description()) << m;                        \
            ravix_report_.send();                                                                  \
        }                                                                                          \
    } while (0)

// Comparisons, closeness and smallness hand their operands to a function, so
// that temporaries inside them live until the check is done.
#define RAVIX_TT_CHECK_COMPARISON(ct, a, b, a_text, b_text, tl)                                    \
    RAVIX_TT_NS::check_comparison<RAVIX_TT_NS::ct>((a), (b), a_text, b_text, __FILE__, __LINE__, tl)

// This is a plain expression and not a do block, so its temporaries last until the caller's
// semicolon, after the function has returned. Only a and b come with their written text; pct is
// passed as a value alone.
#define RAVIX_TT_CHECK_CLOSE(a, b, pct, a_text, b_text, tl)                                        \
    RAVIX_TT_NS::check_close_values((a), (b), (pct), a_text, b_text, __FILE__, __LINE__, tl)

// As with closeness, the tolerance is passed without its text, so the function knows its value but
// not how the test wrote it.
#define RAVIX_TT_CHECK_SMALL(v, tolerance, v_text, tl)                                             \
    RAVIX_TT_NS::check_small_value((v), (tolerance), v_text, __FILE__, __LINE__, tl)

// args is a parenthesised list, written after the helper as its call.
#define RAVIX_TT_CHECK_PREDICATE(pred, args, pred_text, args_text, tl)                             \
    do {                                                                                           \
        RAVIX_TT_NS::make_predicate_check(pred, pred_text, args_text, __FILE__, __LINE__, tl)      \
            args;                                                                                  \
    } while (0)

// The order of the texts must match the order of the operands, since the function receives them as
// one array and can tell them apart by index only. The array is static and holds string literals,
// so it is set up without run-time work, and passing a check costs one pointer for all four texts.
#define RAVIX_TT_CHECK_EQUAL_COLLECTIONS(lb, le, rb, re, lb_text, le_text, rb_text, re_text, tl)   \
    do {                                                                                           \
        static char const* const ravix_texts_[] = {lb_text, le_text, rb_text, re_text};            \
        RAVIX_TT_NS::check_collections((lb), (le), (rb), (re), ravix_texts_, __FILE__, __LINE__,   \
                                       tl);                                                        \
    } while (0)

// The exclusive or leaves a 1 at each position where the operands differ: 12 ^ 10 is 1100 ^ 1010 =
// 0110, so bits 1 and 2 differ, and 0 means that the bits are equal. Keeping this mask in a local
// lets the test and the report share it without evaluating a or b again. The report gets the mask
// and the texts, not the two values. C++ does not fix which side of ^ is evaluated first, so a and
// b must not depend on each other's side effects.
#define RAVIX_TT_CHECK_BITWISE_EQUAL(a, b, a_text, b_text, tl)                                     \
    do {                                                                                           \
        unsigned long long const ravix_differing_ =                                                \
            RAVIX_TT_NS::bits_of(a) ^ RAVIX_TT_NS::bits_of(b);                                     \
        if (!RAVIX_TT_LIKELY(ravix_differing_ == 0 && RAVIX_TT_NS::counted_as_fast_pass()))        \
            RAVIX_TT_NS::report_bitwise(ravix_differing_, a_text, b_text, __FILE__, __LINE__, tl); \
    } while (0)

// Other exceptions make the check fail; the abort of a failed fatal check
// inside the statement passes through.
#define RAVIX_TT_CHECK_THROW(statement, E, s_text, e_text, tl)                                     \
    do {                                                                                           \
        bool ravix_thrown_ = false;                                                                \
        try {                                                                                      \
            statement;                                                                             \
        } catch (E const&) {                                                                       \
            ravix_thrown_ = true;                                                                  \
        } catch (...) {                                                                            \
            RAVIX_TT_NS::report_unexpected_exception(s_text, e_text, __FILE__, __LINE__, tl);      \
            break;                                                                                 \
        }                                                                                          \
        if (!RAVIX_TT_LIKELY(ravix_thrown_ && RAVIX_TT_NS::counted_as_fast_pass()))                \
            RAVIX_TT_NS::report_exception_check(ravix_thrown_,                                     \
                                                ravix_thrown_ ? RAVIX_TT_NS::ex_throws             \
                                                              : RAVIX_TT_NS::ex_did_not_throw,     \
                                                s_text, e_text, "", __FILE__, __LINE__, tl);       \
    } while (0)

// The break in the handler leaves the do block, so a statement that threw is reported once and
// never reaches the fast-pass question below. That question stands after the try, so the handler
// sees only what the statement throws. The null text says that no exception type was expected. A
// bare break or continue written as the statement would also leave this do block and not the
// caller's loop, skipping the check's own accounting.
#define RAVIX_TT_CHECK_NO_THROW(statement, s_text, tl)                                             \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
        } catch (...) {                                                                            \
            RAVIX_TT_NS::report_unexpected_exception(s_text, nullptr, __FILE__, __LINE__, tl);     \
            break;                                                                                 \
        }                                                                                          \
        if (!RAVIX_TT_LIKELY(RAVIX_TT_NS::counted_as_fast_pass()))                                 \
            RAVIX_TT_NS::report_exception_check(true, RAVIX_TT_NS::ex_throws_nothing, s_text, "",  \
                                                "", __FILE__, __LINE__, tl);                       \
    } while (0)

// The predicate sees the exception inside its handler, where it still lives.
#define RAVIX_TT_CHECK_EXCEPTION(statement, E, pred, s_text, e_text, p_text, tl)                   \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
        } catch (E const& ravix_exception_) {                                                      \
            auto&& ravix_result_ = RAVIX_TT_NS::to_result(pred(ravix_exception_));                 \
            bool const ravix_passed_ = RAVIX_TT_NS::is_true(ravix_result_);                        \
            if (!RAVIX_TT_LIKELY(ravix_passed_ && RAVIX_TT_NS::counted_as_fast_pass()))            \
                RAVIX_TT_NS::report_exception_check(                                               \
                    ravix_result_,                                                                 \
                    ravix_passed_ ? RAVIX_TT_NS::ex_satisfies : RAVIX_TT_NS::ex_does_not_satisfy,  \
                    s_text, e_text, p_text, __FILE__, __LINE__, tl);                               \
            break;                                                                                 \
        } catch (...) {                                                                            \
            RAVIX_TT_NS::report_unexpected_exception(s_text, e_text, __FILE__, __LINE__, tl);      \
            break;                                                                                 \
        }                                                                                          \
        RAVIX_TT_NS::report_exception_check(false, RAVIX_TT_NS::ex_did_not_throw, s_text, e_text,  \
                                            "", __FILE__, __LINE__, tl);                           \
    } while (0)

// A message, a checkpoint or a failure whose text is m, a << chain.
#define RAVIX_TT_MESSAGE(m, passed, tl, ct)                                                        \
    do {                                                                                           \
        RAVIX_TT_NS::check_report<ct> ravix_report_(passed, __FILE__, __LINE__, tl);               \
        if (ravix_report_.shown())                                                                 \
            RAVIX_TT_NS::text_stream(ravix_report_.description()) << m;                            \
        ravix_report_.send();                                                                      \
    } while (0)

// ---- the macros of test code -----------------------------------------------

#define RAVIX_WARN(p) RAVIX_TT_CHECK(p, #p, RAVIX_TT_LEVEL_WARN)
// A comma outside parentheses splits the macro's arguments: std::is_same<A, B>::value must be
// written in a second pair of parentheses. The operand is expanded inside the implementation's
// block, where ravix_result_ is already declared, so test code must not use that name for a
// variable of its own.
#define RAVIX_CHECK(p) RAVIX_TT_CHECK(p, #p, RAVIX_TT_LEVEL_CHECK)
// A failure at this level ends the test case, so this is the form for conditions that the
// following lines rely on, such as a pointer being non-null before it is used.
#define RAVIX_REQUIRE(p) RAVIX_TT_CHECK(p, #p, RAVIX_TT_LEVEL_REQUIRE)

// Only p has to be one expression; m is never stringized and is used as code. A comma in m needs
// parentheses around it, as in p.
#define RAVIX_WARN_MESSAGE(p, m) RAVIX_TT_CHECK_MESSAGE(p, m, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_MESSAGE(p, m) RAVIX_TT_CHECK_MESSAGE(p, m, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_MESSAGE(p, m) RAVIX_TT_CHECK_MESSAGE(p, m, RAVIX_TT_LEVEL_REQUIRE)

// The check type is written without a namespace because the implementation puts RAVIX_TT_NS::
// before it and uses it as a template argument. A qualified name here would not compile.
#define RAVIX_WARN_EQUAL(a, b)                                                                     \
    RAVIX_TT_CHECK_COMPARISON(check_equal, a, b, #a, #b, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_EQUAL(a, b)                                                                    \
    RAVIX_TT_CHECK_COMPARISON(check_equal, a, b, #a, #b, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_EQUAL(a, b)                                                                  \
    RAVIX_TT_CHECK_COMPARISON(check_equal, a, b, #a, #b, RAVIX_TT_LEVEL_REQUIRE)

// Ordering and inequality, with both values shown as _EQUAL shows them.
#define RAVIX_WARN_NE(a, b) RAVIX_TT_CHECK_COMPARISON(check_ne, a, b, #a, #b, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_NE(a, b) RAVIX_TT_CHECK_COMPARISON(check_ne, a, b, #a, #b, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_NE(a, b)                                                                     \
    RAVIX_TT_CHECK_COMPARISON(check_ne, a, b, #a, #b, RAVIX_TT_LEVEL_REQUIRE)
// The operands stay separate so that the function receives both values. RAVIX_CHECK(a < b) would
// hand over one finished result and the text "a < b", with neither value left to show.
#define RAVIX_WARN_LT(a, b) RAVIX_TT_CHECK_COMPARISON(check_lt, a, b, #a, #b, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_LT(a, b) RAVIX_TT_CHECK_COMPARISON(check_lt, a, b, #a, #b, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_LT(a, b)                                                                     \
    RAVIX_TT_CHECK_COMPARISON(check_lt, a, b, #a, #b, RAVIX_TT_LEVEL_REQUIRE)
#define RAVIX_WARN_LE(a, b) RAVIX_TT_CHECK_COMPARISON(check_le, a, b, #a, #b, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_LE(a, b) RAVIX_TT_CHECK_COMPARISON(check_le, a, b, #a, #b, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_LE(a, b)                                                                     \
    RAVIX_TT_CHECK_COMPARISON(check_le, a, b, #a, #b, RAVIX_TT_LEVEL_REQUIRE)
#define RAVIX_WARN_GT(a, b) RAVIX_TT_CHECK_COMPARISON(check_gt, a, b, #a, #b, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_GT(a, b) RAVIX_TT_CHECK_COMPARISON(check_gt, a, b, #a, #b, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_GT(a, b)                                                                     \
    RAVIX_TT_CHECK_COMPARISON(check_gt, a, b, #a, #b, RAVIX_TT_LEVEL_REQUIRE)
#define RAVIX_WARN_GE(a, b) RAVIX_TT_CHECK_COMPARISON(check_ge, a, b, #a, #b, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_GE(a, b) RAVIX_TT_CHECK_COMPARISON(check_ge, a, b, #a, #b, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_GE(a, b)                                                                     \
    RAVIX_TT_CHECK_COMPARISON(check_ge, a, b, #a, #b, RAVIX_TT_LEVEL_REQUIRE)

// The operands are stringized here, before expansion, so a report names a macro constant as the
// test wrote it, while the function still receives its expanded value.
#define RAVIX_WARN_CLOSE(a, b, pct) RAVIX_TT_CHECK_CLOSE(a, b, pct, #a, #b, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_CLOSE(a, b, pct) RAVIX_TT_CHECK_CLOSE(a, b, pct, #a, #b, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_CLOSE(a, b, pct)                                                             \
    RAVIX_TT_CHECK_CLOSE(a, b, pct, #a, #b, RAVIX_TT_LEVEL_REQUIRE)

#define RAVIX_WARN_SMALL(v, tol) RAVIX_TT_CHECK_SMALL(v, tol, #v, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_SMALL(v, tol) RAVIX_TT_CHECK_SMALL(v, tol, #v, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_SMALL(v, tol) RAVIX_TT_CHECK_SMALL(v, tol, #v, RAVIX_TT_LEVEL_REQUIRE)

// args must include its parentheses: they keep its commas from splitting the macro's arguments and
// become the call itself. (in_range, (x, 1, 9)) ends as make_predicate_check(...)(x, 1, 9), with
// "(x, 1, 9)" as the text. That parenthesised form is also what
// check_report_base::add_argument_texts splits at its top-level commas.
#define RAVIX_WARN_PREDICATE(pred, args)                                                           \
    RAVIX_TT_CHECK_PREDICATE(pred, args, #pred, #args, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_PREDICATE(pred, args)                                                          \
    RAVIX_TT_CHECK_PREDICATE(pred, args, #pred, #args, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_PREDICATE(pred, args)                                                        \
    RAVIX_TT_CHECK_PREDICATE(pred, args, #pred, #args, RAVIX_TT_LEVEL_REQUIRE)

// Each bound is a separate expression evaluated by itself, so both bounds of a range must come
// from the same object. Writing make().begin() and make().end() would give iterators into two
// different temporaries; store the container in a variable first.
#define RAVIX_WARN_EQUAL_COLLECTIONS(lb, le, rb, re)                                               \
    RAVIX_TT_CHECK_EQUAL_COLLECTIONS(lb, le, rb, re, #lb, #le, #rb, #re, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_EQUAL_COLLECTIONS(lb, le, rb, re)                                              \
    RAVIX_TT_CHECK_EQUAL_COLLECTIONS(lb, le, rb, re, #lb, #le, #rb, #re, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_EQUAL_COLLECTIONS(lb, le, rb, re)                                            \
    RAVIX_TT_CHECK_EQUAL_COLLECTIONS(lb, le, rb, re, #lb, #le, #rb, #re, RAVIX_TT_LEVEL_REQUIRE)

#define RAVIX_WARN_BITWISE_EQUAL(a, b)                                                             \
    RAVIX_TT_CHECK_BITWISE_EQUAL(a, b, #a, #b, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_BITWISE_EQUAL(a, b)                                                            \
    RAVIX_TT_CHECK_BITWISE_EQUAL(a, b, #a, #b, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_BITWISE_EQUAL(a, b)                                                          \
    RAVIX_TT_CHECK_BITWISE_EQUAL(a, b, #a, #b, RAVIX_TT_LEVEL_REQUIRE)

// The handler takes E by const reference, so an exception of a class publicly derived from E
// passes as well. It only sets a flag, and the verdict is given after the try: a caught E passes,
// a normal end is reported as not thrown, and another type is reported in the second handler,
// whose break skips the verdict.
#define RAVIX_WARN_THROW(statement, E)                                                             \
    RAVIX_TT_CHECK_THROW(statement, E, #statement, #E, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_THROW(statement, E)                                                            \
    RAVIX_TT_CHECK_THROW(statement, E, #statement, #E, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_THROW(statement, E)                                                          \
    RAVIX_TT_CHECK_THROW(statement, E, #statement, #E, RAVIX_TT_LEVEL_REQUIRE)

// Declarations inside the statement are local to the try block and cannot be used after the macro.
#define RAVIX_WARN_NO_THROW(statement)                                                             \
    RAVIX_TT_CHECK_NO_THROW(statement, #statement, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_NO_THROW(statement)                                                            \
    RAVIX_TT_CHECK_NO_THROW(statement, #statement, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_NO_THROW(statement)                                                          \
    RAVIX_TT_CHECK_NO_THROW(statement, #statement, RAVIX_TT_LEVEL_REQUIRE)

// Both handlers end in break, so the final report, that nothing was thrown, is reached only when
// the statement ends normally; without the breaks a caught exception would be reported a second
// time. pred runs once, and its converted result goes into the report, not just a bool. Should
// pred itself throw, the catch (...) beside its handler does not see it, since handlers of one try
// do not guard each other, and the exception leaves the macro.
#define RAVIX_WARN_EXCEPTION(statement, E, pred)                                                   \
    RAVIX_TT_CHECK_EXCEPTION(statement, E, pred, #statement, #E, #pred, RAVIX_TT_LEVEL_WARN)
#define RAVIX_CHECK_EXCEPTION(statement, E, pred)                                                  \
    RAVIX_TT_CHECK_EXCEPTION(statement, E, pred, #statement, #E, #pred, RAVIX_TT_LEVEL_CHECK)
#define RAVIX_REQUIRE_EXCEPTION(statement, E, pred)                                                \
    RAVIX_TT_CHECK_EXCEPTION(statement, E, pred, #statement, #E, #pred, RAVIX_TT_LEVEL_REQUIRE)

// Written at the message level; counts nothing.
#define RAVIX_MESSAGE(m)                                                                           \
    RAVIX_TT_MESSAGE(m, false, RAVIX_TT_NS::tool_warning, RAVIX_TT_NS::plain_message)
// Recorded as the last checkpoint, shown with the next caught failure.
#define RAVIX_CHECKPOINT(m)                                                                        \
    RAVIX_TT_MESSAGE(m, false, RAVIX_TT_NS::tool_warning, RAVIX_TT_NS::set_checkpoint)
// A failed check whose whole text is m; RAVIX_FAIL also ends the test case.
#define RAVIX_ERROR(m)                                                                             \
    RAVIX_TT_MESSAGE(m, false, RAVIX_TT_NS::tool_error, RAVIX_TT_NS::check_with_message)
// The verdict is a constant false, so there is no operand to evaluate and no fast path. It differs
// from RAVIX_ERROR in the level alone. As with the other messages, m is evaluated only if the
// report is shown, while send runs either way.
#define RAVIX_FAIL(m)                                                                              \
    RAVIX_TT_MESSAGE(m, false, RAVIX_TT_NS::tool_fatal, RAVIX_TT_NS::check_with_message)

// True when the macro symbol expands to something other than its own name.
#define RAVIX_IS_DEFINED(symbol) RAVIX_TT_NS::is_defined_impl(#symbol, RAVIX_TT_STRINGIZE(= symbol))

#endif
