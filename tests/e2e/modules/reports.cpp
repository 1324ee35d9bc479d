// A module whose final report shows the results of the tree named by its
// first argument, at the report level named by its second ("confirm",
// "short", "detailed" or "no"; none leaves the default) in the format named
// by its third ("plain" or "xml"). The log goes to a null stream, so
// standard output stays empty and the report on standard error is all.
#include <ravix/test/unit_test.hpp>
#include "null_stream.hpp"
#include "scenarios.hpp"

#include <cstring>
#include <ostream>
#include <stdexcept>
#include <streambuf>

using namespace ravix::unit_test;

namespace {

// These two hand a result straight to the framework instead of using a check macro, so each call
// stands for one assertion and the expected counts can be read off the bodies below.
void pass() { framework::assertion_result(true); }
void fail() { framework::assertion_result(false); }

void passes() { pass(); }
void passes_twice() {
    pass();
    pass();
}
// Ends normally with zero assertions, a case the report has to word without any counts to show.
void checks_nothing() {}
void fails_once() { fail(); }
void fails_twice() {
    fail();
    fail();
}
void fails_three_times() {
    fail();
    fail();
    fail();
}
// One assertion of three passes, which gives a single test case both counts.
void passes_then_fails_twice() {
    pass();
    fail();
    fail();
}
// The exception leaves the body after one passed assertion. A user_failure ends this test case but
// not the run, as runs_after_it in the aborting tree relies on.
void passes_then_throws_user_failure() {
    pass();
    throw ravix::execution_exception(ravix::execution_exception::user_failure,
                                     "simulated user failure");
}
// Throwing the fatal code ends the run as a real fault would, without depending on signals or on a
// sanitizer staying quiet.
void crashes_fatally() {
    throw ravix::execution_exception(ravix::execution_exception::system_fatal_failure,
                                     "simulated memory access violation");
}

// Takes the name as text, where RAVIX_TEST_CASE derives it from the function, so one body can
// serve many differently named cases.
test_case* make_case(char const* name, void (*body)()) { return new test_case(name, body); }

// A test case outside every tree: it never runs, so units that depend on
// it are skipped without anything having failed.
test_case* never_run() { return make_case("never_run", &passes); }

// Four test cases at two depths, two of them without assertions: checks_pass gives two and deep
// gives one, three passed in total.
test_suite* passing() {
    test_suite* master = RAVIX_TEST_SUITE("passing");
    test_suite* inner = RAVIX_TEST_SUITE("inner");
    inner->add(make_case("deep", &passes));
    inner->add(make_case("deeper_nothing", &checks_nothing));
    master->add(make_case("checks_pass", &passes_twice));
    master->add(make_case("checks_nothing", &checks_nothing));
    master->add(inner);
    return master;
}

// Three of five assertions pass (two in t1, one in t2), and one of the two test cases fails.
test_suite* demo() {
    test_suite* master = RAVIX_TEST_SUITE("demo");
    master->add(make_case("t1", &passes_twice));
    master->add(make_case("t2", &passes_then_fails_twice));
    return master;
}

// Shares its suite and case names with demo, so the two reports differ only in their results.
test_suite* demo_passing() {
    test_suite* master = RAVIX_TEST_SUITE("demo");
    master->add(make_case("t1", &passes));
    master->add(make_case("t2", &passes));
    return master;
}

// Contrasts two ways to abort. After user_failure the run goes on to runs_after_it, while crashes
// stops both never_reached beside it and not_reached_either in the parent suite. Three assertions
// have passed by then, one each in user_failure, runs_after_it and passes_first.
test_suite* aborting() {
    test_suite* master = RAVIX_TEST_SUITE("aborting");
    test_suite* inner = RAVIX_TEST_SUITE("inner");
    inner->add(make_case("passes_first", &passes));
    inner->add(make_case("crashes", &crashes_fatally));
    inner->add(make_case("never_reached", &passes));
    master->add(make_case("user_failure", &passes_then_throws_user_failure));
    master->add(make_case("runs_after_it", &passes));
    master->add(inner);
    master->add(make_case("not_reached_either", &passes));
    return master;
}

// One failure skips a single test case and a whole suite. Of six test cases, fails and passes run;
// on_failing and the three in skipped_suite do not. The failing case is added first so that its
// result is known when its dependents come up.
test_suite* dependency() {
    test_suite* master = RAVIX_TEST_SUITE("dependency");
    test_case* failing = make_case("fails", &fails_once);
    test_case* on_failing = make_case("on_failing", &passes);
    on_failing->depends_on(failing);
    test_suite* skipped = RAVIX_TEST_SUITE("skipped_suite");
    skipped->add(make_case("a", &passes));
    skipped->add(make_case("b", &passes));
    skipped->add(make_case("c", &passes));
    skipped->depends_on(failing);
    master->add(failing);
    master->add(on_failing);
    master->add(skipped);
    master->add(make_case("passes", &passes));
    return master;
}

// One test case passes and three are skipped, with no failure anywhere.
test_suite* skips() {
    test_suite* master = RAVIX_TEST_SUITE("skips");
    test_suite* waiting = RAVIX_TEST_SUITE("waiting");
    waiting->add(make_case("a", &passes));
    waiting->add(make_case("b", &passes));
    waiting->add(make_case("c", &passes));
    waiting->depends_on(never_run());
    master->add(make_case("passes", &passes));
    master->add(waiting);
    return master;
}

// The dependency sits on the master suite itself, so neither test case runs and there are no
// results below the root.
test_suite* master_skipped() {
    test_suite* master = RAVIX_TEST_SUITE("master_skipped");
    master->add(make_case("passes", &passes));
    master->add(make_case("passes_too", &passes));
    master->depends_on(never_run());
    return master;
}

// The second argument of add is the number of failures allowed. The cases have one failure of two
// allowed, two of two, and one of one, so none goes over.
test_suite* expected() {
    test_suite* master = RAVIX_TEST_SUITE("expected");
    master->add(make_case("fewer_than_allowed", &fails_once), 2);
    master->add(make_case("as_allowed", &fails_twice), 2);
    master->add(make_case("one_allowed", &fails_once), 1);
    return master;
}

// Three failures against two allowed is one too many, next to a case that simply passes.
test_suite* over_allowance() {
    test_suite* master = RAVIX_TEST_SUITE("over_allowance");
    master->add(make_case("three_of_two", &fails_three_times), 2);
    master->add(make_case("passes", &passes));
    return master;
}

// Every character XML reserves, in the names of units of every result.
test_suite* xml_names() {
    test_suite* master = RAVIX_TEST_SUITE("xml <&>'\"");
    test_case* failing = make_case("fails & <2>", &fails_once);
    test_case* skipped = make_case("skipped '3'", &passes);
    skipped->depends_on(failing);
    test_suite* skipped_suite = RAVIX_TEST_SUITE("suite \"<&>\"");
    skipped_suite->add(make_case("hidden <a>", &passes));
    skipped_suite->add(make_case("hidden <b>", &passes));
    skipped_suite->depends_on(failing);
    test_suite* running = RAVIX_TEST_SUITE("runs");
    running->add(make_case("inner >1<", &passes));
    master->add(make_case("passes <1>", &passes));
    // Comes before the three additions that hold its dependents or follow them, so it has already
    // failed when the skipped units are reached.
    master->add(failing);
    master->add(skipped);
    master->add(make_case("aborts \"4\"", &passes_then_throws_user_failure));
    master->add(skipped_suite);
    master->add(running);
    return master;
}

e2e::scenario const s_scenarios[] = {
    {"passing", &passing},
    {"demo", &demo},
    {"demo_passing", &demo_passing},
    {"aborting", &aborting},
    {"dependency", &dependency},
    {"skips", &skips},
    {"master_skipped", &master_skipped},
    {"expected", &expected},
    {"over_allowance", &over_allowance},
    {"xml_names", &xml_names},
};

// Pairs a command line word with its level; the comparison is exact, so case matters.
struct level_word {
    char const* word;
    report_level level;
};

level_word const s_levels[] = {
    {"confirm", report_confirm},
    {"short", report_short},
    {"detailed", report_detailed},
    {"no", report_none},
};

// Arguments are positional: a format can be given only after a level. With "demo short xml", argc
// is 4, argv[2] picks report_short and argv[3] picks XML; with "demo" alone neither setting is
// touched.
void apply_report_settings(int argc, char* argv[]) {
    if (argc > 2) {
        bool known = false;
        for (level_word const& l : s_levels)
            if (std::strcmp(argv[2], l.word) == 0) {
                results_reporter::set_level(l.level);
                known = true;
            }
        // Throws instead of keeping the default, so a misspelt level cannot pass for a report at
        // another level.
        if (!known)
            throw std::logic_error("unknown report level");
    }
    // Only "xml" selects XML; every other word gives the plain format.
    if (argc > 3)
        results_reporter::set_format(std::strcmp(argv[3], "xml") == 0 ? output_xml : output_hrf);
}

} // namespace

// The settings are applied before the tree is built, so an unknown level stops the module before
// any unit exists.
test_suite* init_unit_test_suite(int argc, char* argv[]) {
    unit_test_log.set_stream(e2e::null_stream());
    apply_report_settings(argc, argv);
    return e2e::build_scenario(s_scenarios, argc, argv);
}
