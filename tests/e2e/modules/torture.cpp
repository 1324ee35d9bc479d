// A module of hostile test bodies for the tree named by its first argument:
// faults, hangs, strange exceptions, a throwing fixture, stack overflow, a
// flooded log, nested monitors, a run inside a run, and the ways out of a
// process that are not a return: exit, termination signals, std::terminate,
// fork. The log and report go to their usual streams, so each case shows
// that the run still describes every failure and ends with a complete report.
#include <ravix/test/unit_test.hpp>
#include <ravix/test/output/plain_report_formatter.hpp>
#include "faults.hpp"
#include "scenarios.hpp"
#include "silent_observer.hpp"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ravix::unit_test;

namespace {

using e2e::aborts;
using e2e::divides_by_zero;
using e2e::hangs;
using e2e::raises_sigbus;
using e2e::raises_sigtrap;
using e2e::writes_through_null;

// Every frame holds a buffer the optimiser cannot drop and the call is not
// in tail position, so only the end of the stack ends the recursion.
bool volatile s_keep_recursing = true;
__attribute__((noinline)) int recurses(int depth) {
    char volatile frame[1024];
    frame[0] = static_cast<char>(depth);
    if (!s_keep_recursing)
        return frame[0];
    return recurses(depth + 1) + frame[depth % 2];
}
void overflows_the_stack() { RAVIX_CHECK(recurses(0) != 0); }

struct polymorphic {
    virtual ~polymorphic() {}
};
struct other : polymorphic {};

void throws_bad_cast() {
    polymorphic base;
    polymorphic& ref = base;
    (void)dynamic_cast<other&>(ref);
}
void throws_bad_typeid() {
    polymorphic* volatile none = nullptr;
    (void)typeid(*none).name();
}

struct a_class {
    int value;
};

// A fixture built inside the body: its constructor throws before the body's
// own code runs.
struct failing_fixture {
    failing_fixture() { throw std::runtime_error("fixture set-up failed"); }
};
void throws_from_a_fixture() {
    failing_fixture fixture;
    RAVIX_ERROR("the body of a failed fixture ran");
}

void nests_monitors() {
    ravix::execution_monitor outer;
    int const result = outer.execute([]() -> int {
        ravix::execution_monitor inner;
        try {
            inner.execute([]() -> int {
                writes_through_null();
                return 0;
            });
        } catch (ravix::execution_exception const& ex) {
            RAVIX_CHECK_EQUAL(ex.code(), ravix::execution_exception::system_fatal_failure);
        }
        return 7;
    });
    RAVIX_CHECK_EQUAL(result, 7);
    // The test case's own monitor still takes the next fault.
    divides_by_zero();
}

unsigned long s_inner_suite = invalid_unit_id;
void runs_the_framework() {
    framework::run(s_inner_suite, true);
    RAVIX_CHECK_MESSAGE(false, "back from a run inside a body");
}
void inner_case() { RAVIX_CHECK_EQUAL(1, 2); }

void executes_an_illegal_instruction() { __builtin_trap(); }

void still_runs() { RAVIX_CHECK(true); }
void never_runs() { RAVIX_ERROR("ran after a fatal failure"); }

#define RAVIX_TORTURE_THROW(name, expr) master->add(new test_case(name, [] { throw expr; }))

test_suite* faults() {
    test_suite* master = RAVIX_TEST_SUITE("faults");
    master->add(RAVIX_TEST_CASE(&divides_by_zero));
    master->add(RAVIX_TEST_CASE(&raises_sigtrap));
    master->add(RAVIX_TEST_CASE(&executes_an_illegal_instruction));
    master->add(RAVIX_TEST_CASE(&aborts));
    master->add(RAVIX_TEST_CASE(&hangs), 0, 1);
    RAVIX_TORTURE_THROW("c_string", "a C string");
    RAVIX_TORTURE_THROW("std_string", std::string("a std::string"));
    RAVIX_TORTURE_THROW("bad_alloc", std::bad_alloc());
    master->add(RAVIX_TEST_CASE(&throws_bad_cast));
    master->add(RAVIX_TEST_CASE(&throws_bad_typeid));
    RAVIX_TORTURE_THROW("bad_exception", std::bad_exception());
    RAVIX_TORTURE_THROW("domain_error", std::domain_error("domain"));
    RAVIX_TORTURE_THROW("invalid_argument", std::invalid_argument("argument"));
    RAVIX_TORTURE_THROW("length_error", std::length_error("length"));
    RAVIX_TORTURE_THROW("out_of_range", std::out_of_range("range"));
    RAVIX_TORTURE_THROW("range_error", std::range_error("range"));
    RAVIX_TORTURE_THROW("overflow_error", std::overflow_error("overflow"));
    RAVIX_TORTURE_THROW("underflow_error", std::underflow_error("underflow"));
    RAVIX_TORTURE_THROW("logic_error", std::logic_error("logic"));
    RAVIX_TORTURE_THROW("runtime_error", std::runtime_error("runtime"));
    RAVIX_TORTURE_THROW("exception", std::exception());
    RAVIX_TORTURE_THROW("an_int", 42);
    RAVIX_TORTURE_THROW("a_class", a_class{1});
    RAVIX_TORTURE_THROW("a_pointer", static_cast<a_class*>(nullptr));
    master->add(RAVIX_TEST_CASE(&throws_from_a_fixture));
    master->add(RAVIX_TEST_CASE(&nests_monitors));
    test_suite* inner = RAVIX_TEST_SUITE("inner");
    inner->add(RAVIX_TEST_CASE(&inner_case));
    s_inner_suite = inner->id;
    master->add(RAVIX_TEST_CASE(&runs_the_framework));
    master->add(RAVIX_TEST_CASE(&still_runs));
    return master;
}

// A fatal fault ends the run; the report still comes.
test_suite* fatal(void (*body)(), char const* name) {
    test_suite* master = RAVIX_TEST_SUITE("fatal");
    master->add(RAVIX_TEST_CASE(&still_runs));
    master->add(new test_case(name, body));
    master->add(RAVIX_TEST_CASE(&never_runs));
    return master;
}

// Megabytes of log go to a file; the next test cases check it is all there,
// and that each entry reached the file as soon as it was written.
std::ofstream s_big_log;
unsigned const s_big_entries = 40000;
std::string const s_entry_text(127, 'x');

void floods_the_log() {
    s_big_log.open("big.log", std::ios_base::out | std::ios_base::trunc);
    unit_test_log.set_stream(s_big_log);
    for (unsigned i = 0; i < s_big_entries; ++i)
        RAVIX_MESSAGE(s_entry_text);
    unit_test_log.set_stream(std::cout);
}

std::string file_content(char const* name) {
    std::ifstream in(name, std::ios_base::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void the_log_is_complete() {
    // A message entry is its text and an end of line: 5 MB in all.
    std::string expected;
    for (unsigned i = 0; i < s_big_entries; ++i)
        expected += s_entry_text + "\n";
    std::string const log = file_content("big.log");
    RAVIX_CHECK_EQUAL(log.size(), expected.size());
    RAVIX_CHECK(log == expected);
}

// No buffering between an entry and the file: the entry is there while the
// test case still runs, before anything else is written.
void each_entry_is_flushed() {
    std::ofstream log("entry.log");
    unit_test_log.set_stream(log);
    RAVIX_MESSAGE("the entry");
    unit_test_log.set_stream(std::cout);
    std::string const written = file_content("entry.log");
    RAVIX_CHECK(written.find("the entry") != std::string::npos);
}

// A pattern recorded in save mode is whole in the file after the check that
// wrote it, while the stream is still open.
void a_saved_pattern_is_complete() {
    ravix::test_tools::output_test_stream output("pattern.txt", false);
    output << "first line\n";
    RAVIX_CHECK(output.match_pattern());
    RAVIX_CHECK_EQUAL(file_content("pattern.txt"), "first line\n");
    output << std::string(100000, 'p');
    RAVIX_CHECK(output.match_pattern());
    RAVIX_CHECK_EQUAL(file_content("pattern.txt").size(), 100011u);
}

test_suite* data() {
    test_suite* master = RAVIX_TEST_SUITE("data");
    master->add(RAVIX_TEST_CASE(&floods_the_log));
    master->add(RAVIX_TEST_CASE(&the_log_is_complete));
    master->add(RAVIX_TEST_CASE(&each_entry_is_flushed));
    master->add(RAVIX_TEST_CASE(&a_saved_pattern_is_complete));
    // The fatal fault comes after, so the files above survive it.
    master->add(RAVIX_TEST_CASE(&writes_through_null));
    master->add(RAVIX_TEST_CASE(&never_runs));
    return master;
}

// Bytes that are no UTF-8 in a name and a message: the XML log and report
// must stay readable documents.
void fails_in_latin1() { RAVIX_ERROR("na\xefve \x81 message"); }

test_suite* xml_bytes() {
    test_suite* master = RAVIX_TEST_SUITE("caf\xe9");
    master->add(new test_case("fails_in_latin1_\xe9", &fails_in_latin1));
    return master;
}

// A check fails, then the body calls exit(0): the run must not pass.
void exits_after_a_failure() {
    RAVIX_CHECK_EQUAL(1, 2);
    std::exit(0);
}

test_suite* exits() {
    test_suite* master = RAVIX_TEST_SUITE("exits");
    test_suite* inner = RAVIX_TEST_SUITE("inner");
    inner->add(RAVIX_TEST_CASE(&still_runs));
    inner->add(RAVIX_TEST_CASE(&exits_after_a_failure));
    inner->add(RAVIX_TEST_CASE(&never_runs));
    master->add(inner);
    master->add(RAVIX_TEST_CASE(&never_runs));
    return master;
}

// A body that leaves SIGALRM blocked: the next time limit must still fire.
void blocks_the_alarm() {
    sigset_t alarm_only;
    sigemptyset(&alarm_only);
    sigaddset(&alarm_only, SIGALRM);
    RAVIX_CHECK_EQUAL(sigprocmask(SIG_BLOCK, &alarm_only, nullptr), 0);
}

test_suite* blocked_alarm() {
    test_suite* master = RAVIX_TEST_SUITE("blocked_alarm");
    master->add(RAVIX_TEST_CASE(&blocks_the_alarm));
    master->add(RAVIX_TEST_CASE(&hangs), 0, 1);
    master->add(RAVIX_TEST_CASE(&still_runs));
    return master;
}

test_suite* null_body() {
    test_suite* master = RAVIX_TEST_SUITE("null_body");
    master->add(new test_case("no_body", callback0<>()));
    return master;
}

// A throw out of a destructor (noexcept unless it says otherwise) calls
// std::terminate, which aborts; the monitor takes the abort. Every such
// termination is described, not only the first.
__attribute__((noinline)) void throw_runtime_error() {
    throw std::runtime_error("from a destructor");
}
struct throws_when_destroyed {
    ~throws_when_destroyed() { throw_runtime_error(); }
};
void terminates_in_a_destructor() { throws_when_destroyed guard; }
void terminates_with_no_exception() { std::terminate(); }

test_suite* terminations() {
    test_suite* master = RAVIX_TEST_SUITE("terminations");
    master->add(new test_case("first", &terminates_in_a_destructor));
    master->add(new test_case("second", &terminates_in_a_destructor));
    master->add(RAVIX_TEST_CASE(&terminates_with_no_exception));
    master->add(RAVIX_TEST_CASE(&still_runs));
    return master;
}

// The child returns from the body: it must end there, quietly, not run the
// rest of the tree nor write a report of its own.
void forks_a_child() {
    std::cout.flush();
    pid_t const child = fork();
    RAVIX_REQUIRE(child >= 0);
    if (child == 0)
        return;
    int status = 0;
    RAVIX_REQUIRE_EQUAL(waitpid(child, &status, 0), child);
    RAVIX_CHECK(WIFEXITED(status));
    RAVIX_CHECK_EQUAL(WEXITSTATUS(status), 0);
}

// The child calls exit, as forking code often does: its exit is its own.
void forks_a_child_that_exits() {
    std::cout.flush();
    pid_t const child = fork();
    RAVIX_REQUIRE(child >= 0);
    if (child == 0)
        std::exit(5);
    int status = 0;
    RAVIX_REQUIRE_EQUAL(waitpid(child, &status, 0), child);
    RAVIX_CHECK(WIFEXITED(status));
    RAVIX_CHECK_EQUAL(WEXITSTATUS(status), 5);
}

test_suite* fork_child() {
    test_suite* master = RAVIX_TEST_SUITE("fork_child");
    master->add(RAVIX_TEST_CASE(&forks_a_child));
    master->add(RAVIX_TEST_CASE(&forks_a_child_that_exits));
    master->add(RAVIX_TEST_CASE(&still_runs));
    return master;
}

// Waits, after saying so on standard error, for a signal sent from outside.
void waits_for_a_signal() {
    std::cerr << "waiting" << std::endl;
    for (;;)
        pause();
}
void fails_a_check() { RAVIX_CHECK_EQUAL(1, 2); }

// The signal from outside lands in a thread of the body's own, the only one
// that waits for it; the run's thread takes it once it unblocks it. The
// worker's handler returns (it must not jump into the run's call from the
// wrong thread), so its wait ends and it says so. Both threads block the
// signal until the worker waits, so it cannot come too early.
void waits_in_a_thread() {
    sigset_t termination;
    sigemptyset(&termination);
    sigaddset(&termination, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &termination, nullptr);
    std::thread worker([] {
        sigset_t waiting_mask;
        pthread_sigmask(SIG_BLOCK, nullptr, &waiting_mask);
        sigdelset(&waiting_mask, SIGTERM);
        std::cerr << "waiting" << std::endl;
        sigsuspend(&waiting_mask);
        std::cerr << "the worker's wait ended" << std::endl;
    });
    worker.join();
    pthread_sigmask(SIG_UNBLOCK, &termination, nullptr);
    RAVIX_ERROR("the signal did not end the test case");
}

test_suite* signalled() {
    test_suite* master = RAVIX_TEST_SUITE("signalled");
    master->add(RAVIX_TEST_CASE(&still_runs));
    master->add(RAVIX_TEST_CASE(&fails_a_check));
    master->add(RAVIX_TEST_CASE(&waits_for_a_signal));
    master->add(RAVIX_TEST_CASE(&never_runs));
    return master;
}

test_suite* signalled_in_a_thread() {
    test_suite* master = RAVIX_TEST_SUITE("signalled_in_a_thread");
    master->add(RAVIX_TEST_CASE(&waits_in_a_thread));
    master->add(RAVIX_TEST_CASE(&never_runs));
    return master;
}

// SIGTERM raised as the report starts: the report comes out whole, and only
// then does the signal end the process.
struct raises_during_report : output::plain_report_formatter {
    void results_report_start(std::ostream& ostr) override {
        raise(SIGTERM);
        plain_report_formatter::results_report_start(ostr);
    }
};

test_suite* signal_in_report() {
    results_reporter::set_format(new raises_during_report);
    test_suite* master = RAVIX_TEST_SUITE("signal_in_report");
    master->add(RAVIX_TEST_CASE(&still_runs));
    master->add(RAVIX_TEST_CASE(&fails_a_check));
    return master;
}

// SIGTERM raised while no body runs (as a test case ends): the run stops
// before the next test case.
struct raises_at_first_end : e2e::silent_observer {
    void test_unit_finish(test_unit const& tu, unsigned long) override {
        if (tu.name == "still_runs")
            raise(SIGTERM);
    }
};
raises_at_first_end s_raises_at_first_end;

test_suite* signal_between_cases() {
    framework::register_observer(s_raises_at_first_end);
    test_suite* master = RAVIX_TEST_SUITE("signal_between_cases");
    master->add(RAVIX_TEST_CASE(&still_runs));
    master->add(RAVIX_TEST_CASE(&never_runs));
    return master;
}

// Many trivial test cases, for counting what each one costs in writes.
test_suite* many() {
    test_suite* master = RAVIX_TEST_SUITE("many");
    for (int s = 0; s < 5; ++s) {
        test_suite* suite = new test_suite("suite_" + std::to_string(s));
        for (int c = 0; c < 100; ++c)
            suite->add(new test_case("case_" + std::to_string(c), &still_runs));
        master->add(suite);
    }
    return master;
}

e2e::scenario const s_scenarios[] = {
    {"faults", &faults},
    {"null_write", [] { return fatal(&writes_through_null, "writes_through_null"); }},
    {"sigbus", [] { return fatal(&raises_sigbus, "raises_sigbus"); }},
    {"stack_overflow", [] { return fatal(&overflows_the_stack, "overflows_the_stack"); }},
    {"data", &data},
    {"xml_bytes", &xml_bytes},
    {"exits", &exits},
    {"blocked_alarm", &blocked_alarm},
    {"null_body", &null_body},
    {"terminations", &terminations},
    {"fork_child", &fork_child},
    {"signalled", &signalled},
    {"signalled_in_a_thread", &signalled_in_a_thread},
    {"many", &many},
    {"signal_in_report", &signal_in_report},
    {"signal_between_cases", &signal_between_cases},
};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    return e2e::build_scenario(s_scenarios, argc, argv);
}
