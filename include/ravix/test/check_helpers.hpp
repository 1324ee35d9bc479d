// The templates behind the check macros: each evaluates its check inline,
// counts a pass on the fast path when it may, and leaves everything else to
// an out-of-line report that turns texts and values into the log entry.
#ifndef RAVIX_TEST_CHECK_HELPERS_HPP
#define RAVIX_TEST_CHECK_HELPERS_HPP

#include <ravix/test/check_comparison.hpp>
#include <ravix/test/check_report.hpp>
#include <ravix/test/export.hpp>
#include <ravix/test/print_log_value.hpp>
#include <ravix/test/test_tools.hpp>
#include <ravix/test/text_stream.hpp>

#include <cstddef>
#include <iosfwd>
#include <type_traits>

#if defined(__GNUC__)
#define RAVIX_TT_LIKELY(x) __builtin_expect(!!(x), 1)
#define RAVIX_TT_NOINLINE __attribute__((noinline, cold))
#define RAVIX_TT_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define RAVIX_TT_LIKELY(x) (x)
#define RAVIX_TT_NOINLINE
#define RAVIX_TT_ALWAYS_INLINE inline
#endif

namespace ravix {
namespace test_tools {
namespace tt_detail {

// ---- the outcome of a condition ------------------------------------------

// A predicate_result operand is passed on whole, so that its explanation
// reaches the log; anything else is reduced to a bool.
inline predicate_result to_result(predicate_result&& pr) {
    return static_cast<predicate_result&&>(pr);
}
inline predicate_result const& to_result(predicate_result const& pr) { return pr; }
template <typename T> bool to_result(T const& value) { return static_cast<bool>(value); }

inline bool is_true(bool value) { return value; }
inline bool is_true(predicate_result const& pr) { return pr.value; }

RAVIX_TEST_API void report_check(predicate_result pr, char const* text, char const* file_name,
                                 unsigned line_num, tool_level tl);

// ---- comparisons ---------------------------------------------------------

// CT is check_equal or one of check_ne ... check_ge. A passing comparison
// shows its expressions only.
RAVIX_TEST_API void report_comparison_values(check_type ct, bool passed, shown_value l,
                                             shown_value r, char const* l_text, char const* r_text,
                                             char const* file_name, unsigned line_num,
                                             tool_level tl);

// Out of line, so that the check's own code only tests and branches; the
// values reach the library by address, so that their report is compiled
// once.
template <check_type CT, typename L, typename R>
RAVIX_TT_NOINLINE void report_comparison(bool passed, L const& l, R const& r, char const* l_text,
                                         char const* r_text, char const* file_name,
                                         unsigned line_num, tool_level tl) {
    report_comparison_values(CT, passed, value_to_show(l), value_to_show(r), l_text, r_text,
                             file_name, line_num, tl);
}

// The operands are the arguments of a call, so that whatever they refer to
// lives until the check is done, and each is evaluated once.
template <check_type CT, typename L, typename R>
RAVIX_TT_ALWAYS_INLINE void check_comparison(L const& l, R const& r, char const* l_text,
                                             char const* r_text, char const* file_name,
                                             unsigned line_num, tool_level tl) {
    bool const passed = compare_values<CT>(operand(l), operand(r));
    if (!RAVIX_TT_LIKELY(passed && counted_as_fast_pass()))
        report_comparison<CT>(passed, operand(l), operand(r), l_text, r_text, file_name, line_num,
                              tl);
}

// ---- closeness -----------------------------------------------------------

template <typename L, typename R, typename T>
RAVIX_TT_NOINLINE void report_close(bool passed, L const& l, R const& r, T const& pct,
                                    char const* l_text, char const* r_text, char const* file_name,
                                    unsigned line_num, tool_level tl) {
    check_report<check_close> report(passed, file_name, line_num, tl);
    if (report.shown()) {
        report.add_value(l);
        report.add_value(r);
        report.add_value(pct);
    }
    report.send(expression_text(l_text), value_text(report.value(0)), expression_text(r_text),
                value_text(report.value(1)), unread_text(), value_text(report.value(2)));
}

template <typename L, typename R, typename T>
RAVIX_TT_ALWAYS_INLINE void
check_close_values(L const& l, R const& r, T const& pct, char const* l_text, char const* r_text,
                   char const* file_name, unsigned line_num, tool_level tl) {
    bool const passed = close_values(operand(l), operand(r), operand(pct));
    if (!RAVIX_TT_LIKELY(passed && counted_as_fast_pass()))
        report_close(passed, operand(l), operand(r), operand(pct), l_text, r_text, file_name,
                     line_num, tl);
}

template <typename V, typename T>
RAVIX_TT_NOINLINE void report_small(bool passed, V const& v, T const& tolerance, char const* v_text,
                                    char const* file_name, unsigned line_num, tool_level tl) {
    check_report<check_small> report(passed, file_name, line_num, tl);
    if (report.shown()) {
        report.add_value(v);
        report.add_value(tolerance);
    }
    report.send(expression_text(v_text), value_text(report.value(0)), unread_text(),
                value_text(report.value(1)));
}

template <typename V, typename T>
RAVIX_TT_ALWAYS_INLINE void check_small_value(V const& v, T const& tolerance, char const* v_text,
                                              char const* file_name, unsigned line_num,
                                              tool_level tl) {
    bool const passed = small_value(operand(v), operand(tolerance));
    if (!RAVIX_TT_LIKELY(passed && counted_as_fast_pass()))
        report_small(passed, operand(v), operand(tolerance), v_text, file_name, line_num, tl);
}

// ---- predicates with arguments -------------------------------------------

template <typename Result, typename... Args>
RAVIX_TT_NOINLINE void report_predicate(Result const& result, char const* pred_text,
                                        char const* args_text, char const* file_name,
                                        unsigned line_num, tool_level tl, Args const&... args) {
    std::size_t const n = sizeof...(Args);
    check_report<check_predicate_with_args> report(result, file_name, line_num, tl);
    if (report.shown()) {
        text_stream(report.description()) << pred_text;
        report.add_argument_texts(args_text, n);
        if (!report.passed()) {
            int const expand[] = {0, (report.add_value(operand(args)), 0)...};
            (void)expand;
        }
    }
    // Expression and value of each argument in turn.
    argument_text texts[n + 1] = {};
    for (std::size_t i = 0; i != n; ++i)
        texts[i] = argument_text{report.value(i), report.value(n + i)};
    report.template send_arguments<n>(texts);
}

// `make_predicate_check(pred, ...) (x, y)`: the argument list is a call, so
// each argument is evaluated once and its temporaries live through the check.
template <typename Pred> class predicate_check {
public:
    predicate_check(Pred& pred, char const* pred_text, char const* args_text, char const* file_name,
                    unsigned line_num, tool_level tl)
        : m_pred(pred), m_pred_text(pred_text), m_args_text(args_text), m_file_name(file_name),
          m_line_num(line_num), m_level(tl) {}

    template <typename... Args> void operator()(Args&&... args) const {
        auto&& result = to_result(m_pred(args...));
        if (RAVIX_TT_LIKELY(is_true(result) && counted_as_fast_pass()))
            return;
        report_predicate(result, m_pred_text, m_args_text, m_file_name, m_line_num, m_level,
                         args...);
    }

private:
    Pred& m_pred;
    char const* m_pred_text;
    char const* m_args_text;
    char const* m_file_name;
    unsigned m_line_num;
    tool_level m_level;
};

template <typename Pred>
predicate_check<typename std::remove_reference<Pred>::type>
make_predicate_check(Pred&& pred, char const* pred_text, char const* args_text,
                     char const* file_name, unsigned line_num, tool_level tl) {
    return predicate_check<typename std::remove_reference<Pred>::type>(pred, pred_text, args_text,
                                                                       file_name, line_num, tl);
}

// ---- collections ---------------------------------------------------------

template <typename LI, typename RI>
RAVIX_TT_NOINLINE void report_collections(bool passed, LI l_at, LI l_end, RI r_at, RI r_end,
                                          std::size_t position, char const* const* texts,
                                          char const* file_name, unsigned line_num, tool_level tl) {
    check_report<check_equal_collections> report(passed, file_name, line_num, tl);
    if (report.shown() && !passed) {
        text_stream m(message_of(report.result()));
        if (l_at != l_end && r_at != r_end) {
            m << "mismatch at position " << position << ": ";
            print_guarded(m.stream(), *l_at);
            m << " != ";
            print_guarded(m.stream(), *r_at);
        } else {
            std::size_t l_size = position;
            std::size_t r_size = position;
            for (; l_at != l_end; ++l_at)
                ++l_size;
            for (; r_at != r_end; ++r_at)
                ++r_size;
            m << "size mismatch: " << l_size << " != " << r_size;
        }
    }
    report.send(expression_text(texts[0]), expression_text(texts[1]), expression_text(texts[2]),
                expression_text(texts[3]));
}

template <typename LI, typename RI>
void check_collections(LI l_begin, LI l_end, RI r_begin, RI r_end, char const* const* texts,
                       char const* file_name, unsigned line_num, tool_level tl) {
    std::size_t position = 0;
    for (; l_begin != l_end && r_begin != r_end; ++l_begin, ++r_begin, ++position)
        if (!equal_values(*l_begin, *r_begin))
            break;
    bool const passed = l_begin == l_end && r_begin == r_end;
    if (RAVIX_TT_LIKELY(passed && counted_as_fast_pass()))
        return;
    report_collections(passed, l_begin, l_end, r_begin, r_end, position, texts, file_name, line_num,
                       tl);
}

// ---- bit patterns --------------------------------------------------------

inline unsigned long long bits_of(bool value, std::false_type) { return value ? 1u : 0u; }
template <typename T>
unsigned long long bits_of(T value, std::false_type /* not an enumeration */) {
    static_assert(std::is_integral<T>::value, "bitwise checks compare integers or enumerations");
    return static_cast<unsigned long long>(
        static_cast<typename std::make_unsigned<T>::type>(value));
}
template <typename T> unsigned long long bits_of(T value, std::true_type /* enumeration */) {
    return bits_of(static_cast<typename std::underlying_type<T>::type>(value), std::false_type());
}
template <typename T> unsigned long long bits_of(T value) {
    return bits_of(value, std::is_enum<T>());
}

RAVIX_TEST_API void report_bitwise(unsigned long long differing_bits, char const* l_text,
                                   char const* r_text, char const* file_name, unsigned line_num,
                                   tool_level tl);

// ---- exceptions ----------------------------------------------------------

enum exception_check_text {
    ex_throws,          // passed: "S throws E"
    ex_did_not_throw,   // "S did not throw E"
    ex_throws_nothing,  // passed: "S throws nothing"
    ex_satisfies,       // passed: "S throws E satisfying P"
    ex_does_not_satisfy // "S threw E not satisfying P"
};

RAVIX_TEST_API void report_exception_check(predicate_result pr, exception_check_text text,
                                           char const* statement, char const* exception_type,
                                           char const* pred_text, char const* file_name,
                                           unsigned line_num, tool_level tl);
// Called from a catch (...) handler: a fatal check's abort passes through;
// any other exception is reported as unexpected. exception_type is null when
// no exception was expected.
RAVIX_TEST_API void report_unexpected_exception(char const* statement, char const* exception_type,
                                                char const* file_name, unsigned line_num,
                                                tool_level tl);

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
