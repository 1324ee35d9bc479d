// RAVIX_INFO and RAVIX_CAPTURE: context shown with failed checks and caught
// exceptions or signals inside its scope, and nowhere else. The cases run
// this tree with the human-readable log, the XML log and a JUnit file.
#include "faults.hpp"
#include <ravix/test/unit_test.hpp>

#include <stdexcept>
#include <string>

using namespace ravix::unit_test;

namespace {

int parse(std::string const& text) { return text == "two" ? 22 : static_cast<int>(text.size()); }

// Which input failed? Only the failing round shows its context.
void loop_over_inputs() {
    std::string const inputs[] = {"one", "two", "three"};
    int const expected[] = {3, 2, 5};
    for (int i = 0; i < 3; ++i) {
        RAVIX_CAPTURE(i);
        RAVIX_INFO("parsing \"" << inputs[i] << '"');
        RAVIX_CHECK_EQUAL(parse(inputs[i]), expected[i]);
    }
    RAVIX_CHECK_MESSAGE(false, "after the loop: no context");
}

void nested_scopes() {
    RAVIX_INFO("outer");
    char const letter = 'q';
    {
        RAVIX_CAPTURE(letter);
        RAVIX_CHECK_LT(2, 1);
        RAVIX_WARN(false);
    }
    RAVIX_ERROR("only the outer context");
    RAVIX_MESSAGE("a message shows no context");
}

void load(std::string const& name) {
    RAVIX_INFO("loading " << name);
    throw std::runtime_error("bad file");
}

// The exception unwinds the scope before the monitor reports it; its
// context still goes with the report.
void escaped_exception() {
    RAVIX_INFO("in escaped_exception");
    load("data.txt");
}

// Caught inside the body: the context of the unwound scope is gone.
void handled_exception() {
    try {
        load("other.txt");
    } catch (std::exception const&) {
    }
    RAVIX_CHECK_EQUAL(1, 2);
}

// The signal jumps past the scope's end.
void signal_in_scope() {
    RAVIX_INFO("about to abort");
    e2e::aborts();
}

void required_in_scope() {
    RAVIX_INFO("before the requirement");
    RAVIX_REQUIRE_EQUAL(1, 2);
}

// Neither the signal's nor the requirement's context shows here.
void next_test_case() { RAVIX_CHECK_EQUAL(3, 4); }

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("context");
    master->add(RAVIX_TEST_CASE(&loop_over_inputs));
    master->add(RAVIX_TEST_CASE(&nested_scopes));
    master->add(RAVIX_TEST_CASE(&escaped_exception));
    master->add(RAVIX_TEST_CASE(&handled_exception));
    master->add(RAVIX_TEST_CASE(&signal_in_scope));
    master->add(new test_case("after_signal", &next_test_case));
    master->add(RAVIX_TEST_CASE(&required_in_scope));
    master->add(new test_case("after_requirement", &next_test_case));
    return master;
}
