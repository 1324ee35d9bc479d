// The templates behind the check macros: each evaluates its check inline,
// counts a pass on the fast path when it may, and leaves everything else to
// an out-of-line report that turns texts and values into the log entry.
#ifndef RAVIX_TEST_CHECK_HELPERS_HPP
#define RAVIX_TEST_CHECK_HELPERS_HPP

#include <ravix/test/check_report.hpp>
#include <ravix/test/print_log_value.hpp>
#include <ravix/test/test_tools.hpp>

#include <cstddef>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#if defined(__GNUC__)
#define RAVIX_TT_LIKELY(x) __builtin_expect(!!(x), 1)
#define RAVIX_TT_NOINLINE __attribute__((noinline, cold))
#else
#define RAVIX_TT_LIKELY(x) (x)
#define RAVIX_TT_NOINLINE
#endif

namespace ravix {
namespace test_tools {
namespace tt_detail {

// ---- the outcome of a condition ------------------------------------------

// A predicate_result operand is passed on whole, so that its explanation
// reaches the log; anything else is reduced to a bool.
inline predicate_result to_result(predicate_result&& pr) { return std::move(pr); }
inline predicate_result const& to_result(predicate_result const& pr) { return pr; }
template <typename T> bool to_result(T const& value) { return static_cast<bool>(value); }

inline bool is_true(bool value) { return value; }
inline bool is_true(predicate_result const& pr) { return pr.value; }

void report_check(predicate_result pr, char const* text, char const* file_name, unsigned line_num,
                  tool_level tl);

// ---- equality ------------------------------------------------------------

template <typename T> struct is_narrow_cstring : std::false_type {};
template <> struct is_narrow_cstring<char*> : std::true_type {};
template <> struct is_narrow_cstring<char const*> : std::true_type {};
template <typename T> struct is_wide_cstring : std::false_type {};
template <> struct is_wide_cstring<wchar_t*> : std::true_type {};
template <> struct is_wide_cstring<wchar_t const*> : std::true_type {};
template <typename T> struct is_narrow_string : std::false_type {};
template <typename Traits, typename Alloc>
struct is_narrow_string<std::basic_string<char, Traits, Alloc>> : std::true_type {};

template <typename T>
struct is_plain_integer
    : std::integral_constant<bool, std::is_integral<T>::value && !std::is_same<T, bool>::value> {};

enum equality_kind {
    eq_plain,    // operator==
    eq_cstrings, // two C strings: by content, null equal only to null
    eq_wide_cstrings,
    eq_cstring_string, // a C string and a std::string: by content, null equal to nothing
    eq_string_cstring,
    eq_mixed_signs // integers of different signedness: by value, -1 is not 0xFFFFFFFF
};

template <typename L, typename R> struct equality_of {
    typedef typename std::decay<L>::type l;
    typedef typename std::decay<R>::type r;
    static equality_kind const value =
        is_narrow_cstring<l>::value && is_narrow_cstring<r>::value  ? eq_cstrings
        : is_wide_cstring<l>::value && is_wide_cstring<r>::value    ? eq_wide_cstrings
        : is_narrow_cstring<l>::value && is_narrow_string<r>::value ? eq_cstring_string
        : is_narrow_string<l>::value && is_narrow_cstring<r>::value ? eq_string_cstring
        : is_plain_integer<l>::value && is_plain_integer<r>::value &&
                std::is_signed<l>::value != std::is_signed<r>::value
            ? eq_mixed_signs
            : eq_plain;
};

template <equality_kind K> using equality_tag = std::integral_constant<equality_kind, K>;

template <typename L, typename R>
bool equal_values(L const& l, R const& r, equality_tag<eq_plain>) {
    return l == r;
}
inline bool equal_values(char const* l, char const* r, equality_tag<eq_cstrings>) {
    return equal_impl(l, r).value;
}
inline bool equal_values(wchar_t const* l, wchar_t const* r, equality_tag<eq_wide_cstrings>) {
    return equal_impl(l, r).value;
}
template <typename S>
bool equal_values(char const* l, S const& r, equality_tag<eq_cstring_string>) {
    return l && r == l;
}
template <typename S>
bool equal_values(S const& l, char const* r, equality_tag<eq_string_cstring>) {
    return r && l == r;
}
template <typename T> bool is_negative(T value, std::true_type /* signed */) { return value < 0; }
template <typename T> bool is_negative(T, std::false_type) { return false; }

template <typename L, typename R> bool equal_values(L l, R r, equality_tag<eq_mixed_signs>) {
    typedef typename std::common_type<typename std::make_unsigned<L>::type,
                                      typename std::make_unsigned<R>::type>::type wide;
    return is_negative(l, std::is_signed<L>()) == is_negative(r, std::is_signed<R>()) &&
           static_cast<wide>(l) == static_cast<wide>(r);
}

template <typename L, typename R> bool equal_values(L const& l, R const& r) {
    return equal_values(l, r, equality_tag<equality_of<L, R>::value>());
}

template <typename L, typename R>
RAVIX_TT_NOINLINE void report_equal(bool passed, L const& l, R const& r, char const* l_text,
                                    char const* r_text, char const* file_name, unsigned line_num,
                                    tool_level tl) {
    check_report report(passed, file_name, line_num, tl, check_equal);
    // A passing equality shows its expressions only.
    if (report.shown() && !report.passed()) {
        report.add_value(l);
        report.add_value(r);
    }
    report.send(0, l_text, report.value(0), r_text, report.value(1));
}

// ---- closeness -----------------------------------------------------------

template <typename A, typename B>
using floating_of =
    typename std::conditional<std::is_floating_point<typename std::common_type<A, B>::type>::value,
                              typename std::common_type<A, B>::type, double>::type;

template <typename F> F magnitude(F x) { return x < F(0) ? -x : x; }

// The difference may be at most pct percent of each of the two values.
template <typename L, typename R, typename T>
bool close_values(L const& l, R const& r, T const& pct) {
    typedef floating_of<L, R> F;
    F const a = static_cast<F>(l);
    F const b = static_cast<F>(r);
    if (a == b)
        return true; // also two equal infinities
    F const diff = magnitude(a - b);
    F const fraction = static_cast<F>(pct) / F(100);
    return diff <= fraction * magnitude(a) && diff <= fraction * magnitude(b);
}

template <typename V, typename T> bool small_value(V const& v, T const& tolerance) {
    typedef floating_of<V, T> F;
    return magnitude(static_cast<F>(v)) <= static_cast<F>(tolerance);
}

template <typename L, typename R, typename T>
RAVIX_TT_NOINLINE void report_close(bool passed, L const& l, R const& r, T const& pct,
                                    char const* l_text, char const* r_text, char const* file_name,
                                    unsigned line_num, tool_level tl) {
    check_report report(passed, file_name, line_num, tl, check_close);
    if (report.shown()) {
        report.add_value(l);
        report.add_value(r);
        report.add_value(pct);
    }
    report.send(0, l_text, report.value(0), r_text, report.value(1), "", report.value(2));
}

template <typename V, typename T>
RAVIX_TT_NOINLINE void report_small(bool passed, V const& v, T const& tolerance, char const* v_text,
                                    char const* file_name, unsigned line_num, tool_level tl) {
    check_report report(passed, file_name, line_num, tl, check_small);
    if (report.shown()) {
        report.add_value(v);
        report.add_value(tolerance);
    }
    report.send(0, v_text, report.value(0), "", report.value(1));
}

// ---- predicates with arguments -------------------------------------------

template <std::size_t... I>
void send_flat(check_report& report, unsigned arg_count, char const* const* texts,
               std::index_sequence<I...>) {
    report.send(arg_count, texts[I]...);
}

template <typename Result, typename... Args>
RAVIX_TT_NOINLINE void report_predicate(Result const& result, char const* pred_text,
                                        char const* args_text, char const* file_name,
                                        unsigned line_num, tool_level tl, Args const&... args) {
    std::size_t const n = sizeof...(Args);
    check_report report(result, file_name, line_num, tl, check_predicate_with_args);
    if (report.shown()) {
        report.description() << pred_text;
        report.add_argument_texts(args_text, n);
        if (!report.passed()) {
            int const expand[] = {0, (report.add_value(args), 0)...};
            (void)expand;
        }
    }
    // Expression and value of each argument in turn.
    char const* texts[2 * n + 1] = {""};
    for (std::size_t i = 0; i != n; ++i) {
        texts[2 * i] = report.value(i);
        texts[2 * i + 1] = report.value(n + i);
    }
    send_flat(report, static_cast<unsigned>(n), texts, std::make_index_sequence<2 * n>());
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

// Shows a value inside a message, leaving the stream's formatting as it was
// (the character printers switch it to hexadecimal).
template <typename T> void print_keeping_format(std::ostream& os, T const& value) {
    std::ios_base::fmtflags const flags = os.flags();
    print_with_printer_of(os, value);
    os.flags(flags);
}

template <typename LI, typename RI>
RAVIX_TT_NOINLINE void report_collections(bool passed, LI l_at, LI l_end, RI r_at, RI r_end,
                                          std::size_t position, char const* const* texts,
                                          char const* file_name, unsigned line_num, tool_level tl) {
    check_report report(passed, file_name, line_num, tl, check_equal_collections);
    if (report.shown() && !passed) {
        std::ostream& m = message_of(report.result());
        if (l_at != l_end && r_at != r_end) {
            m << "mismatch at position " << position << ": ";
            print_keeping_format(m, *l_at);
            m << " != ";
            print_keeping_format(m, *r_at);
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
    report.send(0, texts[0], texts[1], texts[2], texts[3]);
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

void report_bitwise(unsigned long long differing_bits, char const* l_text, char const* r_text,
                    char const* file_name, unsigned line_num, tool_level tl);

// ---- exceptions ----------------------------------------------------------

enum exception_check_text {
    ex_throws,          // passed: "S throws E"
    ex_did_not_throw,   // "S did not throw E"
    ex_throws_nothing,  // passed: "S throws nothing"
    ex_satisfies,       // passed: "S throws E satisfying P"
    ex_does_not_satisfy // "S threw E not satisfying P"
};

void report_exception_check(predicate_result pr, exception_check_text text, char const* statement,
                            char const* exception_type, char const* pred_text,
                            char const* file_name, unsigned line_num, tool_level tl);
// Called from a catch (...) handler: a fatal check's abort passes through;
// any other exception is reported as unexpected. exception_type is null when
// no exception was expected.
void report_unexpected_exception(char const* statement, char const* exception_type,
                                 char const* file_name, unsigned line_num, tool_level tl);

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
