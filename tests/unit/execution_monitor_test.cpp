// The execution monitor in the test runner's own process, where nothing
// faults: results, the translation of escaped exceptions, the actions and
// alarm installed around a call, nesting and the call wrapper.
#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/impl/execution_monitor_internal.hpp>

#include "monitor_test_support.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>

using ravix::execution_exception;
using ravix::execution_monitor;
using ravix::unit_test::callback0;
using ravix::unit_test::const_string;
using namespace ravix_tests;

namespace {

// Every test here starts from the marker actions and leaves the runner's
// own actions (a sanitizer's, say) as they were.
class execution_monitor_test : public testing::Test {
protected:
    // The order matters: the runner's actions are read first, because the markers overwrite them,
    // and the reference state is read last, so that a later signal_state() equal to it means the
    // markers are back in force.
    void SetUp() override {
        // A null new action makes sigaction only read. The 6 has to match both monitored_signals
        // and m_saved, here and in TearDown.
        for (int i = 0; i < 6; ++i)
            sigaction(monitored_signals[i], nullptr, &m_saved[i]);
        install_marker_actions();
        m_marker_state = signal_state();
    }
    void TearDown() override {
        // A non-fatal check: were it an ASSERT, a failure would return at once and leave the
        // markers installed for the tests that follow.
        EXPECT_EQ(ravix::detail::active_signal_handler(), nullptr);
        for (int i = 0; i < 6; ++i)
            sigaction(monitored_signals[i], &m_saved[i], nullptr);
    }

    // What signal_state() gives with only the markers in place. Tests compare with it after a
    // monitored call has ended.
    std::string m_marker_state;

private:
    struct sigaction m_saved[6];
};

// Its text differs from that of a plain std::bad_cast, so the row using it shows that the label
// comes from the listed base while the message comes from the overriding what().
struct custom_bad_cast : std::bad_cast {
    char const* what() const noexcept override { return "custom cast failed"; }
};
// The standard exceptions return a real string, so this one supplies the null that the translation
// has to turn into an empty message.
struct null_what_exception : std::exception {
    char const* what() const noexcept override { return nullptr; }
};
// The virtual destructor makes the type polymorphic, without which a dynamic_cast down to derived
// would not compile.
struct base {
    virtual ~base() {}
};
struct derived : base {};
struct unrelated_type {};

// The standard library chooses these texts itself, so the expected strings are computed from the
// same exception types. Returning a std::string copies the text before the temporary passed in is
// destroyed.
template <typename E> std::string what_of(E const& e) { return e.what(); }

} // namespace

TEST_F(execution_monitor_test, returns_the_result_of_the_callable) {
    // Zero, a negative value and 255 show that an int result comes back whole. Each monitor is
    // also called twice with different flags, so the first call must leave it usable.
    for (int value : {7, 0, -3, 255}) {
        execution_monitor monitor;
        EXPECT_EQ(monitor.execute([value] { return value; }, true, 0), value);
        EXPECT_EQ(monitor.execute([value] { return value; }, false, 5), value);
    }
}

TEST_F(execution_monitor_test, execution_aborted_ends_the_call_quietly_with_zero) {
    execution_monitor monitor;
    // The result "returned 0" means that execute returned normally: no exception reached the
    // caller, although the body never produced a value.
    EXPECT_EQ(outcome_of(
                  monitor, []() -> int { throw ravix::execution_aborted(); }, true, 3),
              "returned 0");
}

// The rows include classes whose bases are listed as well, so the label depends on the derived
// type being tried first: std::out_of_range is also a std::logic_error, yet must not be reported
// as one.
TEST_F(execution_monitor_test, translates_every_escaped_exception_by_its_most_specific_type) {
    struct row {
        char const* name;
        std::function<int()> body;
        std::string expected;
    };
    // The expected texts leave out the code 205, which the loop puts in front. In the row with a
    // NUL, the explicit length 5 keeps "ab\0cd" whole in the std::string, and the message is
    // expected to end at the NUL, as "ab".
    row const rows[] = {
        {"C string", []() -> int { throw "it broke"; }, "C string: it broke"},
        {"null C string", []() -> int { throw static_cast<char const*>(nullptr); }, "C string: "},
        {"non-const C string",
         []() -> int {
             // Only the pointer is thrown, so the array is static to outlive the lambda's frame,
             // which is gone by the time the text is read.
             static char text[] = "mutable";
             throw static_cast<char*>(text);
         },
         "C string: mutable"},
        {"std::string", []() -> int { throw std::string("a std::string"); },
         "std::string: a std::string"},
        {"std::string with a NUL", []() -> int { throw std::string("ab\0cd", 5); },
         "std::string: ab"},
        {"bad_alloc", []() -> int { throw std::bad_alloc(); },
         "std::bad_alloc: " + what_of(std::bad_alloc())},
        {"bad_array_new_length, derived from bad_alloc",
         []() -> int { throw std::bad_array_new_length(); },
         "std::bad_alloc: " + what_of(std::bad_array_new_length())},
        {"bad_cast from a dynamic_cast",
         []() -> int {
             // The object is a plain base, so the cast to derived& fails at run time. A reference
             // has no null to return, so the failure throws std::bad_cast and the return below is
             // not reached.
             base b;
             base& ref = b;
             (void)dynamic_cast<derived&>(ref);
             return 0;
         },
         "std::bad_cast: " + what_of(std::bad_cast())},
        {"derived from bad_cast", []() -> int { throw custom_bad_cast(); },
         "std::bad_cast: custom cast failed"},
        {"bad_typeid", []() -> int { throw std::bad_typeid(); },
         "std::bad_typeid: " + what_of(std::bad_typeid())},
        {"bad_exception", []() -> int { throw std::bad_exception(); },
         "std::bad_exception: " + what_of(std::bad_exception())},
        {"domain_error", []() -> int { throw std::domain_error("d"); }, "std::domain_error: d"},
        {"invalid_argument", []() -> int { throw std::invalid_argument("i"); },
         "std::invalid_argument: i"},
        {"length_error", []() -> int { throw std::length_error("l"); }, "std::length_error: l"},
        {"out_of_range, not its base logic_error", []() -> int { throw std::out_of_range("o"); },
         "std::out_of_range: o"},
        {"range_error", []() -> int { throw std::range_error("r"); }, "std::range_error: r"},
        {"overflow_error", []() -> int { throw std::overflow_error("ov"); },
         "std::overflow_error: ov"},
        {"underflow_error", []() -> int { throw std::underflow_error("u"); },
         "std::underflow_error: u"},
        {"logic_error", []() -> int { throw std::logic_error("lo"); }, "std::logic_error: lo"},
        {"runtime_error", []() -> int { throw std::runtime_error("ru"); },
         "std::runtime_error: ru"},
        {"an unlisted std::exception", []() -> int { throw std::bad_function_call(); },
         "std::exception: " + what_of(std::bad_function_call())},
        {"null what()", []() -> int { throw null_what_exception(); }, "std::exception: "},
        {"int", []() -> int { throw 42; }, "unknown type"},
        {"a class of no known base", []() -> int { throw unrelated_type(); }, "unknown type"},
    };
    for (row const& r : rows) {
        execution_monitor monitor;
        EXPECT_EQ(outcome_of(monitor, r.body, true, 0), "205 " + r.expected) << r.name;
        // Checked after each row, so a restore missed on one path of the translation is reported
        // under that row's name.
        EXPECT_EQ(signal_state(), m_marker_state) << r.name;
    }
}

TEST_F(execution_monitor_test, cuts_the_message_to_511_characters_without_a_mark) {
    // These 13 characters count towards the limit of 511, so 498 are left for the thrown text.
    std::string const prefix = "std::string: ";
    // The text lengths come to 497, 498, 499 and 5000, which makes whole messages of 510, 511, 512
    // and 5013 characters: one below the limit, one at it, one just past it and one far past. The
    // expected length includes the prefix.
    struct row {
        std::size_t text_length;
        std::size_t expected_length;
    } const rows[] = {
        {511 - prefix.size() - 1, 510},
        {511 - prefix.size(), 511},
        {511 - prefix.size() + 1, 511},
        {5000, 511},
    };
    for (row const& r : rows) {
        std::string const text(r.text_length, 'x');
        execution_monitor monitor;
        // For the text of 499 characters this keeps 511 - 13 = 498 of them, so just the last is
        // lost. For 497 the whole text is kept.
        std::string const expected = prefix + text.substr(0, r.expected_length - prefix.size());
        EXPECT_EQ(outcome_of(
                      monitor, [&text]() -> int { throw text; }, true, 0),
                  "205 " + expected)
            << r.text_length;
    }
    // The same limit with another label: "C string: " takes 10 characters, which leaves 501 of the
    // 2000. The string is a local of the test because the thrown pointer points into it and is
    // read after the body has ended.
    std::string const long_c_string(2000, 'c');
    char const* const raw = long_c_string.c_str();
    EXPECT_EQ(outcome_of([raw]() -> int { throw raw; }, false, 0),
              "205 C string: " + std::string(511 - 10, 'c'));
}

TEST_F(execution_monitor_test, rethrows_an_execution_exception_unchanged) {
    static char const text[] = "described elsewhere";
    void const* thrown = nullptr;
    execution_monitor monitor;
    try {
        monitor.execute(
            [&thrown]() -> int {
                // Catching by reference gives the address of the exception object itself, and a
                // bare throw sends that same object on. The address noted here can therefore be
                // compared with the one that leaves execute.
                try {
                    throw execution_exception(execution_exception::user_fatal_failure, text);
                } catch (execution_exception const& ex) {
                    thrown = &ex;
                    throw;
                }
            },
            true, 2);
        ADD_FAILURE() << "nothing thrown";
    } catch (execution_exception const& ex) {
        // Equal addresses show that the very object came through, not a copy or a new exception
        // with the same contents.
        EXPECT_EQ(&ex, thrown);
        EXPECT_EQ(ex.code(), execution_exception::user_fatal_failure);
        // This compares pointers, not characters: the message must still refer to the static
        // array. The size leaves out the terminating NUL, so it is 19 where sizeof gives 20.
        EXPECT_EQ(ex.what().begin(), text);
        EXPECT_EQ(ex.what().size(), sizeof text - 1);
    }
    EXPECT_EQ(signal_state(), m_marker_state);
}

// The translation rethrows whatever is being handled: inside a handler of
// the caller's, that must still be the monitored call's own exception, and
// the caller's must be current again afterwards.
TEST_F(execution_monitor_test, a_call_made_inside_a_handler_translates_its_own_exception) {
    struct row {
        char const* name;
        std::function<int()> body;
        std::string expected;
    } const rows[] = {
        {"a thrown std::string", []() -> int { throw std::string("inner"); },
         "205 std::string: inner"},
        {"execution_aborted", []() -> int { throw ravix::execution_aborted(); }, "returned 0"},
        {"a plain return", []() -> int { return 3; }, "returned 3"},
    };
    for (row const& r : rows) {
        execution_monitor monitor;
        try {
            // Keeps an exception of the caller's current for the whole of the monitored call,
            // which runs inside the handler below.
            throw std::out_of_range("outer");
        } catch (std::out_of_range const&) {
            EXPECT_EQ(outcome_of(monitor, r.body, true, 0), r.expected) << r.name;
            try {
                // A bare throw rethrows whatever is current. If the monitored call had left its
                // own exception in that place, this would send out the wrong one, and the text
                // "outer" would not be found.
                throw;
            } catch (std::out_of_range const& ex) {
                EXPECT_STREQ(ex.what(), "outer") << r.name;
            }
        }
    }
}

TEST_F(execution_monitor_test, installs_only_what_the_flags_ask_for_and_restores_it) {
    // The fault signals follow catch_system_errors alone and the alarm follows timeout alone. A
    // limit of zero or less asks for no alarm, so {true, -5} takes the faults and leaves SIGALRM
    // as it was.
    struct row {
        bool catch_system_errors;
        int timeout;
        bool faults_taken;
        bool alarm_taken;
    } const rows[] = {
        {true, 0, true, false},   {true, 3, true, true},     {false, 2, false, true},
        {false, 0, false, false}, {false, -1, false, false}, {true, -5, true, false},
    };
    for (row const& r : rows) {
        std::string const label =
            std::to_string(r.catch_system_errors) + "/" + std::to_string(r.timeout);
        // Restoring is checked on both ways out of the call, the normal return and the translated
        // exception.
        for (bool throws : {false, true}) {
            std::string inside;
            execution_monitor monitor;
            std::string const outcome = outcome_of(
                monitor,
                [&inside, throws]() -> int {
                    // The look has to happen inside the body, since by the time outcome_of returns
                    // the previous actions are already back.
                    for (int sig : monitored_signals)
                        inside += std::string(signal_name(sig)) +
                                  (taken_over(sig) ? " taken " : " left ");
                    inside += alarm_armed() ? "alarm" : "no alarm";
                    if (throws)
                        throw std::runtime_error("after the look");
                    return 1;
                },
                r.catch_system_errors, r.timeout);
            char const* const faults = r.faults_taken ? " taken " : " left ";
            std::string expected;
            // SIGALRM is judged by its own column. For {false, 2} it is expected as taken, and the
            // other five signals as left.
            for (int sig : monitored_signals)
                expected += std::string(signal_name(sig)) +
                            (sig == SIGALRM ? (r.alarm_taken ? " taken " : " left ") : faults);
            expected += r.alarm_taken ? "alarm" : "no alarm";
            EXPECT_EQ(inside, expected) << label;
            EXPECT_EQ(outcome, throws ? "205 std::runtime_error: after the look" : "returned 1")
                << label;
            EXPECT_EQ(signal_state(), m_marker_state) << label;
        }
    }
}

// The actions in force after a call are those from before it, even when the
// body put its own in place of the monitor's, however the body ends.
TEST_F(execution_monitor_test, actions_a_body_installs_give_way_to_the_previous_ones) {
    for (bool throws : {false, true}) {
        std::string changed_inside;
        std::string const outcome = outcome_of(
            [&changed_inside, throws]() -> int {
                // The default action is neither a marker nor the monitor's, so it can be told from
                // both. The mask is emptied through sigemptyset, the portable way to initialise a
                // sigset_t.
                struct sigaction own = {};
                own.sa_handler = SIG_DFL;
                sigemptyset(&own.sa_mask);
                for (int sig : monitored_signals)
                    sigaction(sig, &own, nullptr);
                // Confirms that the body really replaced the monitor's actions. Otherwise the
                // check of the restored state would prove nothing new.
                for (int sig : monitored_signals)
                    changed_inside += taken_over(sig) ? " taken" : " own";
                if (throws)
                    throw std::out_of_range("after installing");
                return 2;
            },
            true, 3);
        EXPECT_EQ(changed_inside, " own own own own own own");
        EXPECT_EQ(outcome, throws ? "205 std::out_of_range: after installing" : "returned 2");
        EXPECT_EQ(signal_state(), m_marker_state) << (throws ? "thrown" : "returned");
    }
}

TEST_F(execution_monitor_test, nested_monitors_stack_their_handlers_and_restore_the_outer_ones) {
    // The handler addresses are only compared, never followed, because the handlers belong to
    // calls that have ended by the time of the checks.
    void const* outer_handler = nullptr;
    void const* inner_handler = nullptr;
    void const* handler_after_inner = nullptr;
    std::string outer_actions, inner_outcome, actions_after_inner;
    execution_monitor outer;
    std::string const outcome = outcome_of(
        outer,
        [&]() -> int {
            outer_handler = ravix::detail::active_signal_handler();
            outer_actions = signal_state();
            execution_monitor inner;
            // outcome_of turns the inner exception into text, so the outer body carries on and can
            // look at the state the inner call left behind.
            inner_outcome = outcome_of(
                inner,
                [&inner_handler]() -> int {
                    inner_handler = ravix::detail::active_signal_handler();
                    throw std::length_error("inner");
                },
                true, 4);
            handler_after_inner = ravix::detail::active_signal_handler();
            // Compared with outer_actions, not with the marker state, because the outer call is
            // still running and its own actions must be in force.
            actions_after_inner = signal_state();
            return 3;
        },
        true, 0);
    EXPECT_EQ(outcome, "returned 3");
    EXPECT_EQ(inner_outcome, "205 std::length_error: inner");
    EXPECT_NE(outer_handler, nullptr);
    EXPECT_NE(inner_handler, nullptr);
    EXPECT_NE(inner_handler, outer_handler);
    EXPECT_EQ(handler_after_inner, outer_handler);
    // The outer actions are back, and the inner alarm is cancelled.
    EXPECT_EQ(actions_after_inner, outer_actions);
    EXPECT_EQ(signal_state(), m_marker_state);
}

TEST_F(execution_monitor_test, an_inner_failure_left_uncaught_leaves_the_outer_call_unchanged) {
    const_string inner_message;
    std::string const outcome = outcome_of(
        [&inner_message]() -> int {
            execution_monitor inner;
            try {
                inner.execute([]() -> int { throw std::domain_error("deep"); }, false, 0);
            } catch (execution_exception const& ex) {
                // The message is read again after both calls have ended, so its text has to
                // outlive the inner monitor, which is a local of this lambda.
                inner_message = ex.what();
                // What goes on to the outer monitor is already an execution_exception, so it
                // passes through as it is: the code and the prefix appear once, not wrapped in a
                // second description.
                throw;
            }
            return 0;
        },
        true, 0);
    EXPECT_EQ(outcome, "205 std::domain_error: deep");
    EXPECT_EQ(text_of(inner_message), "std::domain_error: deep");
}

TEST_F(execution_monitor_test,
       an_inner_time_limit_cancels_the_outer_alarm_and_restores_its_action) {
    // Starts as true so that the final check fails if the body never reaches the assignment.
    bool alarm_after_inner = true;
    std::string alrm_before_inner, alrm_after_inner;
    // Reads the current action without changing it, so it can be used in the middle of a monitored
    // call.
    auto alrm_action = [] {
        struct sigaction current = {};
        sigaction(SIGALRM, nullptr, &current);
        return describe(current);
    };
    EXPECT_EQ(outcome_of(
                  [&]() -> int {
                      alrm_before_inner = alrm_action();
                      execution_monitor inner;
                      // A process has a single alarm() timer, so the limit of 2 seconds replaces
                      // the 5 armed by the outer call. The body returns at once and neither limit
                      // runs out.
                      inner.execute([] { return 0; }, false, 2);
                      alrm_after_inner = alrm_action();
                      alarm_after_inner = alarm_armed();
                      return 0;
                  },
                  false, 5),
              "returned 0");
    EXPECT_EQ(alrm_before_inner, "function flags=0 mask={ }");
    EXPECT_EQ(alrm_after_inner, alrm_before_inner);
    // The outer limit is not armed again: the inner call used the one alarm.
    EXPECT_FALSE(alarm_after_inner);
    EXPECT_EQ(signal_state(), m_marker_state);
}

namespace {

// The counter and the flag are references to locals of the test, so they can still be read after
// the wrapper has been deleted.
struct counting_wrapper : ravix::call_wrapper {
    counting_wrapper(int& calls, bool& deleted) : m_calls(calls), m_deleted(deleted) {}
    ~counting_wrapper() override { m_deleted = true; }
    int call(callback0<int> const& F) override {
        // Counted before the call, so a callable that throws is counted too.
        ++m_calls;
        // The added 100 marks the result as having come through the wrapper: a callable returning
        // 1 must make execute return 101. An exception from F is not caught here and leaves for
        // the monitor to translate.
        return F() + 100;
    }
    int& m_calls;
    bool& m_deleted;
};

} // namespace

TEST_F(execution_monitor_test, a_call_wrapper_makes_the_call_and_dies_with_the_monitor) {
    int calls = 0;
    bool deleted = false;
    {
        // The monitor takes ownership of the wrapper, so the test must not delete it. The inner
        // block ends the monitor's life while the flag is still in scope.
        execution_monitor monitor(new counting_wrapper(calls, deleted));
        EXPECT_EQ(monitor.execute([] { return 1; }, true, 0), 101);
        EXPECT_EQ(outcome_of(
                      monitor, []() -> int { throw std::invalid_argument("w"); }, true, 0),
                  "205 std::invalid_argument: w");
        EXPECT_EQ(calls, 2);
        // The wrapper has to survive its calls, including the one that threw, and go only with the
        // monitor.
        EXPECT_FALSE(deleted);
    }
    EXPECT_TRUE(deleted);
}
