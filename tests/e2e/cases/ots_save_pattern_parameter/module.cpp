// With --save_pattern=yes a stream made with only a file name records the
// file; a stream told to match reads it back from the otherwise empty
// working directory.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;
using ravix::test_tools::output_test_stream;

namespace {

void records_by_default() {
    output_test_stream out("table.txt");
    out << "1 2 3\n";
    RAVIX_CHECK(out.match_pattern());
}

void matches_what_was_recorded() {
    output_test_stream out("table.txt", true);
    out << "1 2 3\n";
    RAVIX_CHECK(out.match_pattern());
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("saving");
    master->add(RAVIX_TEST_CASE(&records_by_default));
    master->add(RAVIX_TEST_CASE(&matches_what_was_recorded));
    return master;
}
