// A module whose run touches every kind of log line: entries at each level,
// escaped exceptions with and without a checkpoint, skipped units and a
// fatal failure that aborts the run. Names, texts and file names hold
// < > & ' " for the XML log to escape.
#include <ravix/test/unit_test.hpp>

#include <stdexcept>

using namespace ravix::unit_test;

namespace {

void writes_every_level() {
    // One entry per statement, opened and closed with the manipulators.
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_success
                  << "check passed" << log::end();
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_test_suite
                  << "a test_suite entry has no entry type: never written" << log::end();
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_message
                  << "a message, "
                  << ""
                  << "in two pieces" << log::end();
    unit_test_log << log::begin() << log::file("src\\windows\\style.cpp") << log::line(7)
                  << log_warning << "a warning from a file named with backslashes" << log::end();

    // The call form closes its entry at the end of the statement; the
    // location is the one the last log::begin was followed by.
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__);
    unit_test_log(log_error) << "an error: "
                             << "x < y && 'a' != \"b\"";

    // The next log::begin closes an entry left open.
    unit_test_log << log::begin() << log::file("src/<gen>/a&b's \"x\".cpp") << log::line(12)
                  << log_cpp_exception << "a cpp_exception entry left open";
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_system_error
                  << "a system_error entry" << log::end();
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_fatal_error
                  << "a fatal_error entry" << log::end();
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__)
                  << "an entry whose level is never set: never written" << log::end();
}

void throws_without_checkpoint() { throw 42; }

void throws_an_empty_failure() {
    throw ravix::execution_exception(ravix::execution_exception::cpp_exception_failure, "");
}

void throws_after_a_checkpoint() {
    unit_test_log << log::file("src/<gen>/a&b's \"x\".cpp") << log::line(40)
                  << log::checkpoint("reading <config> & 'flags' \"now\"");
    throw std::runtime_error("bad \"value\" <here> & 'there'");
}

void never_runs() {}

void aborts() {
    throw ravix::execution_exception(ravix::execution_exception::system_fatal_failure,
                                     "simulated memory access violation");
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("log_run");

    test_suite* entries = RAVIX_TEST_SUITE("entries");
    entries->add(RAVIX_TEST_CASE(&writes_every_level));
    entries->add(RAVIX_TEST_CASE(&throws_without_checkpoint));
    entries->add(RAVIX_TEST_CASE(&throws_an_empty_failure));
    master->add(entries);

    test_suite* quoted = RAVIX_TEST_SUITE("names <&> 'single' \"double\"");
    test_case* failing = new test_case("throws after a checkpoint <&>", &throws_after_a_checkpoint);
    test_case* dependent = new test_case("depends on 'a failure'", &never_runs);
    dependent->depends_on(failing);
    quoted->add(failing);
    quoted->add(dependent);
    master->add(quoted);

    test_suite* skipped = RAVIX_TEST_SUITE("skipped \"suite\"");
    skipped->add(new test_case("inside a skipped suite", &never_runs));
    skipped->depends_on(failing);
    master->add(skipped);

    master->add(RAVIX_TEST_CASE(&aborts));
    master->add(new test_case("after the abort", &never_runs));
    return master;
}
