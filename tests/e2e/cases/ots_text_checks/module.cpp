// The checks against literal text, passing and failing, with the content
// shown on failure, and flushing after each check unless told not to.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;
using ravix::test_tools::output_test_stream;

namespace {

void passing() {
    output_test_stream out;
    RAVIX_CHECK(out.is_empty());
    out << "abc";
    RAVIX_CHECK(out.check_length(3, false));
    RAVIX_CHECK(out.is_equal("abc"));
    RAVIX_CHECK(out.is_empty());
}

void failing() {
    output_test_stream out;
    out << "x";
    RAVIX_CHECK(out.is_empty());
    out << "abc";
    RAVIX_CHECK(out.check_length(2));
    out << "abc";
    RAVIX_CHECK(out.is_equal("abcd"));
    out << "say \"hi\"\n";
    RAVIX_CHECK(out.is_equal("say \"hi\""));
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("text");
    master->add(RAVIX_TEST_CASE(&passing));
    master->add(RAVIX_TEST_CASE(&failing));
    return master;
}
