// A mismatch at the last character of a chunk shows one character of each
// side; a pattern file that ends early shows nothing of the file.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;
using ravix::test_tools::output_test_stream;

namespace {

void last_character_differs() {
    output_test_stream out("expected.txt");
    out << "abc";
    RAVIX_CHECK(out.match_pattern());
    out << "de";
    RAVIX_CHECK(out.match_pattern());
}

void file_ends_early() {
    output_test_stream out("expected.txt");
    out << "abdde and more";
    RAVIX_CHECK(out.match_pattern());
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("last");
    master->add(RAVIX_TEST_CASE(&last_character_differs));
    master->add(RAVIX_TEST_CASE(&file_ends_early));
    return master;
}
