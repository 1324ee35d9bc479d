// The assertion tools' core: check_impl, the single entry point of every
// check, with predicate_result and the C string helpers.
#ifndef RAVIX_TEST_TEST_TOOLS_HPP
#define RAVIX_TEST_TEST_TOOLS_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/export.hpp>
#include <ravix/test/wrap_stringstream.hpp>

namespace ravix {
namespace test_tools {

namespace tt_detail {
struct shared_message {
    long refs;
    basic_wrap_stringstream<char> text;
};
shared_message* new_shared_message();
RAVIX_TEST_API void release_shared_message(shared_message* message);
} // namespace tt_detail

// The message of a predicate_result, shared by its copies as a shared_ptr
// would share it.
class message_ptr {
public:
    message_ptr() : m_message(nullptr) {}
    explicit message_ptr(tt_detail::shared_message* message) : m_message(message) {}
    message_ptr(message_ptr const& other) : m_message(other.m_message) {
        if (m_message)
            __atomic_add_fetch(&m_message->refs, 1, __ATOMIC_RELAXED);
    }
    message_ptr(message_ptr&& other) noexcept : m_message(other.m_message) {
        other.m_message = nullptr;
    }
    message_ptr& operator=(message_ptr other) noexcept {
        tt_detail::shared_message* const mine = m_message;
        m_message = other.m_message;
        other.m_message = mine;
        return *this;
    }
    ~message_ptr() {
        if (m_message)
            tt_detail::release_shared_message(m_message);
    }

    basic_wrap_stringstream<char>* get() const { return m_message ? &m_message->text : nullptr; }
    basic_wrap_stringstream<char>& operator*() const { return m_message->text; }
    basic_wrap_stringstream<char>* operator->() const { return &m_message->text; }
    explicit operator bool() const { return m_message != nullptr; }

private:
    tt_detail::shared_message* m_message;
};

class RAVIX_TEST_API predicate_result {
public:
    predicate_result(bool pv) : value(pv) {} // NOLINT: implicit by design

    bool operator!() const { return !value; }
    explicit operator bool() const { return value; }

    // Creates the stream on first use; what is written there is shown after
    // the check's own text.
    basic_wrap_stringstream<char>& message();
    bool has_message() const { return static_cast<bool>(message_stream); }

    bool value;
    message_ptr message_stream;
};

namespace tt_detail {

enum tool_level { tool_warning = 0, tool_error = 1, tool_fatal = 2, tool_passed = 3 };

enum check_type {
    check_predicate = 0,
    check_with_message = 1,
    check_equal = 2,
    check_close = 3,
    check_small = 4,
    check_bitwise_equal = 5,
    plain_message = 6,
    set_checkpoint = 7,
    check_predicate_with_args = 8,
    check_equal_collections = 9,
    check_ne = 10,
    check_lt = 11,
    check_le = 12,
    check_gt = 13,
    check_ge = 14
};

// The variable arguments are char const* texts, as many as the check type
// reads (twice arg_count for check_predicate_with_args). Call it through
// check_call.hpp, which checks their count and order when compiling.
RAVIX_TEST_API void check_impl(predicate_result const& pr,
                               basic_wrap_stringstream<char>& description,
                               unit_test::const_string file_name, unsigned line_num, tool_level tl,
                               check_type ct, unsigned arg_count, ...);

// Null equals only null; otherwise the characters decide.
predicate_result equal_impl(char const* left, char const* right);
predicate_result equal_impl(wchar_t const* left, wchar_t const* right);

// symbol_value is "= " followed by the symbol's expansion.
RAVIX_TEST_API bool is_defined_impl(unit_test::const_string symbol_name,
                                    unit_test::const_string symbol_value);

// While a passing check would do nothing but add one to the running test
// case's passed assertions, s_fast_pass_gate has every bit set (0 otherwise),
// and the check macros of a thread enrolled in the fast path add to that
// thread's counter instead of calling check_impl; the framework sums the
// counters when the test case ends. A thread is enrolled by its first passing
// check through check_impl. Both are read and written with relaxed atomic
// operations: checks of other threads read them while the library changes
// them.
extern RAVIX_TEST_API unsigned long s_fast_pass_gate;
// 0 while the thread is not enrolled; otherwise 1 + what it counted.
extern RAVIX_TEST_API __thread unsigned long t_fast_passes;

inline bool counted_as_fast_pass() {
    unsigned long const counted = __atomic_load_n(&t_fast_passes, __ATOMIC_RELAXED);
    // One test for both conditions; expected to pass, which also lays out
    // the counting straight after it in a loop of checks.
    if (__builtin_expect((counted & __atomic_load_n(&s_fast_pass_gate, __ATOMIC_RELAXED)) == 0, 0))
        return false;
    // Only this thread writes its counter: no read-modify-write needed.
    __atomic_store_n(&t_fast_passes, counted + 1, __ATOMIC_RELAXED);
    return true;
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
