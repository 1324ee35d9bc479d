// A module that prints every event its own observer receives, on standard
// output, for the tree named by its first argument. The log and the report
// go to a null stream so that only the events show.
#include <ravix/test/unit_test.hpp>
#include "null_stream.hpp"
#include "scenarios.hpp"

#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

using namespace ravix::unit_test;

namespace {

// Builds the string from the iterators of type_name, then adds the unit's name, so that an event
// line tells a suite from a test case.
std::string describe(test_unit const& tu) {
    return std::string(tu.type_name.begin(), tu.type_name.end()) + " " + tu.name;
}

struct event_printer : test_observer {
    void test_start(unsigned long n) override { std::cout << "test_start " << n << "\n"; }
    void test_finish() override { std::cout << "test_finish\n"; }
    void test_aborted() override { std::cout << "test_aborted\n"; }
    void test_unit_start(test_unit const& tu) override {
        std::cout << "test_unit_start " << describe(tu) << "\n";
    }
    void test_unit_finish(test_unit const& tu, unsigned long elapsed) override {
        // A test case's time varies; a suite's is always 0.
        std::cout << "test_unit_finish " << describe(tu)
                  << (tu.type == unit_type_suite ? " " + std::to_string(elapsed) : std::string())
                  << "\n";
    }
    void test_unit_skipped(test_unit const& tu) override {
        std::cout << "test_unit_skipped " << describe(tu) << "\n";
    }
    void test_unit_aborted(test_unit const& tu) override {
        std::cout << "test_unit_aborted " << describe(tu) << "\n";
    }
    void assertion_result(bool passed) override {
        std::cout << "assertion_result " << (passed ? "pass" : "fail") << "\n";
    }
    // Prints the code as well as the text, so that different kinds of failure stay apart even when
    // their texts are alike.
    void exception_caught(ravix::execution_exception const& ex) override {
        std::cout << "exception_caught " << ex.code() << " " << ex.what() << "\n";
    }
};
// Has static storage because it is registered by reference and has to live for as long as the
// framework may send it events.
event_printer s_printer;

// Reports the result straight to the framework, without a check macro, so the body needs nothing
// but the event itself.
void passes() { framework::assertion_result(true); }
void fails() { framework::assertion_result(false); }
// Its line lands among the events on standard output and shows whether, and between which events,
// a body really ran.
void says_hello() { std::cout << "body: hello\n"; }
// Throws the exception that stands for a fatal system error, so the path after a crash is taken
// without a real memory fault.
void crashes_fatally() {
    throw ravix::execution_exception(ravix::execution_exception::system_fatal_failure,
                                     "simulated memory access violation");
}

test_suite* basic() {
    test_suite* s = RAVIX_TEST_SUITE("S");
    s->add(RAVIX_TEST_CASE(&passes));
    return s;
}

// One passing and one failing test case, with units that depend on them directly, through a
// skipped unit, or as whole suites. The bodies of the dependants print a line, so a unit that was
// skipped is told from one that ran.
test_suite* dependencies() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_case* good = RAVIX_TEST_CASE(&passes);
    test_case* bad = RAVIX_TEST_CASE(&fails);
    test_case* on_good = new test_case("on_good", &says_hello);
    test_case* on_bad = new test_case("on_bad", &says_hello);
    test_case* on_later = new test_case("on_later", &says_hello);
    test_case* later = new test_case("later", &passes);
    test_case* on_skipped = new test_case("on_skipped", &says_hello);
    on_good->depends_on(good);
    on_bad->depends_on(bad);
    // later is added to the master after on_later, so the dependency has not run yet when on_later
    // has its turn.
    on_later->depends_on(later);
    // A chain: on_skipped depends on on_bad, which in turn depends on the failing test case.
    on_skipped->depends_on(on_bad);

    test_suite* skipped_suite = new test_suite("skipped_suite");
    skipped_suite->add(new test_case("inner", &says_hello));
    skipped_suite->depends_on(bad);
    test_suite* running_suite = new test_suite("running_suite");
    running_suite->add(new test_case("inner2", &says_hello));
    running_suite->depends_on(good);

    // The casts give the list a single element type. Without them it would mix test_case and
    // test_suite pointers, and the loop could not deduce its type. The order of the list is the
    // order of adding, which on_later relies on.
    for (test_unit* tu :
         {static_cast<test_unit*>(good), static_cast<test_unit*>(bad),
          static_cast<test_unit*>(on_good), static_cast<test_unit*>(on_bad),
          static_cast<test_unit*>(on_later), static_cast<test_unit*>(later),
          static_cast<test_unit*>(on_skipped), static_cast<test_unit*>(skipped_suite),
          static_cast<test_unit*>(running_suite)})
        master->add(tu);
    return master;
}

// Units that say hello follow the crash at three depths: beside it in inner, after inner in outer,
// and after outer in the master. Their output shows how far the run goes on after a fatal error.
test_suite* fatal() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_suite* outer = RAVIX_TEST_SUITE("outer");
    test_suite* inner = RAVIX_TEST_SUITE("inner");
    inner->add(RAVIX_TEST_CASE(&crashes_fatally));
    inner->add(RAVIX_TEST_CASE(&says_hello));
    outer->add(inner);
    outer->add(new test_case("after_inner", &says_hello));
    master->add(outer);
    master->add(new test_case("last", &says_hello));
    return master;
}

// Carries the suite's id to the two bodies below, which take no arguments. nested_run sets it
// while building the tree, before either body can run.
unsigned long s_nested_id = invalid_unit_id;
// Differs from runs_nested_fresh only in the second argument, so the events of the two nested runs
// can be compared.
void runs_nested_continuing() { framework::run(s_nested_id, true); }
void runs_nested_fresh() { framework::run(s_nested_id, false); }

test_suite* nested_run() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    // Not added to the master on purpose, so it is reached only through the nested runs.
    test_suite* target = RAVIX_TEST_SUITE("target");
    target->add(new test_case("target_case", &passes));
    s_nested_id = target->id;
    master->add(RAVIX_TEST_CASE(&runs_nested_continuing));
    master->add(RAVIX_TEST_CASE(&runs_nested_fresh));
    return master;
}

test_suite* added_twice() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_case* tc = RAVIX_TEST_CASE(&says_hello);
    master->add(tc);
    // The same pointer again, not a second test case with the same name.
    master->add(tc);
    return master;
}

test_suite* returns_null() { return nullptr; }

test_suite* throws_runtime_error() { throw std::runtime_error("not shown"); }

test_suite* wrong_kind_lookup() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    // The id is valid but belongs to a suite, so the lookup asks for the wrong kind of unit.
    framework::get<test_case>(master->id);
    return master;
}

test_suite* unknown_id_lookup() {
    // This builder makes no unit, and 0x12345 (74565) lies beyond the last suite id, 0xFEFF
    // (65279).
    framework::get<test_unit>(0x12345);
    return nullptr;
}

test_suite* null_child() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    // The cast gives the null a definite pointer type for add.
    master->add(static_cast<test_unit*>(nullptr));
    return master;
}

// The last add closes the ring from a through b and c back to a, so a walk down the children would
// not end by itself.
test_suite* cycle() {
    test_suite* a = RAVIX_TEST_SUITE("a");
    test_suite* b = RAVIX_TEST_SUITE("b");
    test_suite* c = RAVIX_TEST_SUITE("c");
    a->add(b);
    b->add(c);
    c->add(a);
    return a;
}

test_suite* self_cycle() {
    test_suite* a = RAVIX_TEST_SUITE("a");
    a->add(a);
    return a;
}

// Asks for a run while the tree is still being built, before any master suite has been returned.
test_suite* run_before_master() {
    framework::run();
    return nullptr;
}

test_suite* check_outside_test_case() {
    // Reports a failure before a test case exists; the tree built afterwards is an ordinary one
    // with a passing case.
    framework::assertion_result(false);
    test_suite* master = RAVIX_TEST_SUITE("master");
    master->add(RAVIX_TEST_CASE(&passes));
    return master;
}

// Suite ids run from 1 to 0xFEFF: the master suite takes the first, the
// loop the rest, and one more is one too many.
test_suite* suite_limit() {
    // Has to be the first suite made here, so that it takes id 1. The loop then makes 65278
    // fillers, up to 65279. It tests with !=, so it ends only if the ids rise one by one.
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_suite* last = master;
    while (last->id != 0xFEFF)
        last = new test_suite("filler");
    // std::hex stays set on std::cout, so std::dec puts it back for the numbers the observer
    // prints later.
    std::cout << "last suite id " << std::hex << last->id << std::dec << "\n";
    new test_suite("one too many");
    return master;
}

test_suite* case_registered_twice() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_case* tc = RAVIX_TEST_CASE(&says_hello);
    master->add(tc);
    try {
        // tc already has its id from being created, so this is a second registration of the same
        // unit.
        framework::register_test_unit(tc);
    } catch (std::logic_error const& ex) {
        // The registry is unchanged: the next case still gets the next id.
        test_case* next = RAVIX_TEST_CASE(&passes);
        // If the refused attempt had used up an id, the one printed here would be one higher.
        std::cout << "caught: " << ex.what() << "; next id " << std::hex << next->id << std::dec
                  << "\n";
        master->add(next);
    }
    // Outside the try block, so an exception from registering the suite again leaves this function
    // and reaches the caller.
    framework::register_test_unit(master);
    return master;
}

e2e::scenario const s_scenarios[] = {
    {"basic", &basic},
    {"dependencies", &dependencies},
    {"fatal", &fatal},
    {"nested_run", &nested_run},
    {"added_twice", &added_twice},
    {"returns_null", &returns_null},
    {"throws_runtime_error", &throws_runtime_error},
    {"wrong_kind_lookup", &wrong_kind_lookup},
    {"unknown_id_lookup", &unknown_id_lookup},
    {"null_child", &null_child},
    {"cycle", &cycle},
    {"self_cycle", &self_cycle},
    {"run_before_master", &run_before_master},
    {"check_outside_test_case", &check_outside_test_case},
    {"suite_limit", &suite_limit},
    {"case_registered_twice", &case_registered_twice},
};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    // The streams and the observer are set before the tree is built, because some scenarios report
    // a result or ask for a run while building, and the observer has to be in place by then.
    unit_test_log.set_stream(e2e::null_stream());
    results_reporter::set_stream(e2e::null_stream());
    framework::register_observer(s_printer);
    return e2e::build_scenario(s_scenarios, argc, argv);
}
