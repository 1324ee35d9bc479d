// A pattern file that cannot be opened, for reading or for writing, gives a
// warning; every match then fails as an I/O failure and the run goes on.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;
using ravix::test_tools::output_test_stream;

namespace {

void reads_a_missing_file() {
    output_test_stream out("missing.txt", true);
    out << "anything";
    RAVIX_CHECK(out.match_pattern());
}

void writes_into_a_missing_directory() {
    output_test_stream out("no_such_directory/pattern.txt", false);
    out << "anything";
    RAVIX_CHECK(out.match_pattern());
}

void still_runs() {
    output_test_stream out;
    out << "ok";
    RAVIX_CHECK(out.is_equal("ok"));
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("missing");
    master->add(RAVIX_TEST_CASE(&reads_a_missing_file));
    master->add(RAVIX_TEST_CASE(&writes_into_a_missing_directory));
    master->add(RAVIX_TEST_CASE(&still_runs));
    return master;
}
