// A module whose runs show the progress bar: the tree is chosen by the first
// argument, "cases N" for a flat suite of N passing test cases or the name
// of one of the runs below.
#include <ravix/test/unit_test.hpp>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

using namespace ravix::unit_test;

namespace {

void passes() {}
void fails() { RAVIX_CHECK(1 + 1 == 3); }
// A memory access violation ends the whole run. The sanitizer for undefined
// behaviour would catch the fault first; volatile keeps the store in place.
__attribute__((no_sanitize("undefined"))) void crashes() {
    int volatile* volatile target = nullptr;
    *target = 1;
}

test_suite* flat(unsigned long n) {
    test_suite* master = RAVIX_TEST_SUITE("master");
    for (unsigned long i = 0; i < n; ++i)
        master->add(RAVIX_TEST_CASE(&passes));
    return master;
}

// Ten test cases, five of them in a suite that depends on a failing one.
test_suite* skipped_suite() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    test_case* failing = RAVIX_TEST_CASE(&fails);
    master->add(failing);
    test_suite* skipped = RAVIX_TEST_SUITE("skipped");
    for (int i = 0; i < 5; ++i)
        skipped->add(RAVIX_TEST_CASE(&passes));
    skipped->depends_on(failing);
    master->add(skipped);
    for (int i = 0; i < 4; ++i)
        master->add(RAVIX_TEST_CASE(&passes));
    return master;
}

// The second of four test cases ends the run.
test_suite* aborted() {
    test_suite* master = RAVIX_TEST_SUITE("master");
    master->add(RAVIX_TEST_CASE(&passes));
    master->add(RAVIX_TEST_CASE(&crashes));
    master->add(RAVIX_TEST_CASE(&passes));
    master->add(RAVIX_TEST_CASE(&passes));
    return master;
}

// Events that reach the monitor before any run has started draw nothing.
test_suite* early_events() {
    test_suite* master = flat(1);
    test_unit const& tc = framework::get<test_case>(master->children.front());
    progress_monitor_t::instance().test_unit_finish(tc, 0);
    progress_monitor_t::instance().test_unit_skipped(*master);
    progress_monitor_t::instance().test_aborted();
    return master;
}

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    if (argc > 2 && std::strcmp(argv[1], "cases") == 0)
        return flat(std::strtoul(argv[2], nullptr, 10));
    if (argc > 1 && std::strcmp(argv[1], "skipped_suite") == 0)
        return skipped_suite();
    if (argc > 1 && std::strcmp(argv[1], "aborted") == 0)
        return aborted();
    if (argc > 1 && std::strcmp(argv[1], "early_events") == 0)
        return early_events();
    throw std::logic_error("unknown run");
}
