// Failed checks whose text is empty still make an entry with their location,
// in every format and for a formatter of the module's own; passing checks
// and messages with no text keep writing nothing. With the first argument
// "recording" the log is written by a recording formatter.
#include <ravix/test/unit_test.hpp>
#include "recording_formatter.hpp"

#include <cstring>

using namespace ravix::unit_test;

namespace {

void error_with_no_text() { RAVIX_ERROR(""); }

void check_message_with_no_text() {
    int const answer = 41;
    RAVIX_CHECK_MESSAGE(answer == 42, "");
}

void warning_with_no_text() { RAVIX_WARN_MESSAGE(false, ""); }

void require_message_with_no_text() {
    RAVIX_REQUIRE_MESSAGE(false, "");
    RAVIX_ERROR("not reached");
}

void fail_with_no_text() {
    RAVIX_FAIL("");
    RAVIX_ERROR("not reached");
}

void passes_and_messages_with_no_text() {
    RAVIX_CHECK_MESSAGE(true, "");
    RAVIX_WARN_MESSAGE(true, "");
    RAVIX_MESSAGE("");
}

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "recording") == 0)
        unit_test_log.set_formatter(new e2e::recording_formatter("custom"));
    test_suite* master = RAVIX_TEST_SUITE("empty_failures");
    master->add(RAVIX_TEST_CASE(&error_with_no_text));
    master->add(RAVIX_TEST_CASE(&check_message_with_no_text));
    master->add(RAVIX_TEST_CASE(&warning_with_no_text));
    master->add(RAVIX_TEST_CASE(&require_message_with_no_text));
    master->add(RAVIX_TEST_CASE(&fail_with_no_text));
    master->add(RAVIX_TEST_CASE(&passes_and_messages_with_no_text));
    return master;
}
