// A formatter replaced while an entry is open: the old one finishes the
// entry, the new one starts it again with the same location and level when
// the next piece comes, so no text is lost and each format's output stays
// whole. The first argument names the pair of formats.
#include <ravix/test/unit_test.hpp>
#include "recording_formatter.hpp"
#include "scenarios.hpp"

using namespace ravix::unit_test;

namespace {

// The formatters the two test cases install, in turn.
unit_test_log_formatter* (*s_switch_to[2])() = {};
int s_switches = 0;

unit_test_log_formatter* next_formatter() { return s_switch_to[s_switches++](); }

void switches_in_the_middle_of_an_entry() {
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_error
                  << "written before the switch, ";
    unit_test_log.set_formatter(next_formatter());
    unit_test_log << ""
                  << "and after it" << log::end();
    RAVIX_CHECK_EQUAL(1 + 1, 3);
}

// Closed before another piece came: the new formatter sees nothing of it.
void switches_before_the_entry_is_closed() {
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_error
                  << "all written before the switch";
    unit_test_log.set_formatter(next_formatter());
    unit_test_log << log::end();
    RAVIX_ERROR("the next entry");
}

test_suite* tree() {
    test_suite* master = RAVIX_TEST_SUITE("formatter_switch");
    master->add(RAVIX_TEST_CASE(&switches_in_the_middle_of_an_entry));
    master->add(RAVIX_TEST_CASE(&switches_before_the_entry_is_closed));
    return master;
}

test_suite* recording_to_recording() {
    unit_test_log.set_formatter(new e2e::recording_formatter("first"));
    s_switch_to[0] = []() -> unit_test_log_formatter* {
        return new e2e::recording_formatter("second");
    };
    s_switch_to[1] = []() -> unit_test_log_formatter* {
        return new e2e::recording_formatter("third");
    };
    return tree();
}

// To XML and back: no text lands outside an XML element.
test_suite* hrf_to_xml_and_back() {
    s_switch_to[0] = []() -> unit_test_log_formatter* { return new output::xml_log_formatter; };
    s_switch_to[1] = []() -> unit_test_log_formatter* {
        return new output::compiler_log_formatter;
    };
    return tree();
}

e2e::scenario const s_scenarios[] = {
    {"recording_to_recording", &recording_to_recording},
    {"hrf_to_xml_and_back", &hrf_to_xml_and_back},
};

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    return e2e::build_scenario(s_scenarios, argc, argv);
}
