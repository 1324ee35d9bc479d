// A pattern file recorded by one stream in save mode, then matched chunk by
// chunk by a new stream in match mode.
#include <ravix/test/unit_test.hpp>

using namespace ravix::unit_test;
using ravix::test_tools::output_test_stream;

namespace {

void greet(std::ostream& os, char const* name) { os << "Hello, " << name << "!\n"; }

void records() {
    output_test_stream out("greetings.txt", false);
    greet(out, "world");
    RAVIX_CHECK(out.match_pattern());
    greet(out, "Ravix");
    RAVIX_CHECK(out.match_pattern());
}

void replays() {
    output_test_stream out("greetings.txt", true);
    greet(out, "world");
    RAVIX_CHECK(out.match_pattern());
    greet(out, "Ravix");
    RAVIX_CHECK(out.match_pattern());
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("patterns");
    master->add(RAVIX_TEST_CASE(&records));
    master->add(RAVIX_TEST_CASE(&replays));
    return master;
}
