// A mismatch in the middle of a chunk: both sides are shown from the first
// difference, and the next chunk is compared with the right stretch of the
// file. Without --save_pattern a stream made with a file name matches it.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;
using ravix::test_tools::output_test_stream;

namespace {

void compares_chunks() {
    output_test_stream out("expected.txt");
    out << "hello world";
    RAVIX_CHECK(out.match_pattern());
    out << "\nsecond line\n";
    RAVIX_CHECK(out.match_pattern());
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("hello");
    master->add(RAVIX_TEST_CASE(&compares_chunks));
    return master;
}
