// Carriage returns in a pattern file are not part of the pattern: a file
// with CR LF line ends matches text written with plain newlines.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;
using ravix::test_tools::output_test_stream;

namespace {

void ignores_carriage_returns() {
    output_test_stream out("expected.txt");
    out << "first\n";
    RAVIX_CHECK(out.match_pattern());
    out << "second\nthird\n";
    RAVIX_CHECK(out.match_pattern());
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("crlf");
    master->add(RAVIX_TEST_CASE(&ignores_carriage_returns));
    return master;
}
