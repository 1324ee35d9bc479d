// Suite fixtures and a global fixture: one suite whose fixture works, one
// whose set-up throws, one whose tear-down fails a check.
#define RAVIX_TEST_MODULE suite_fixtures
#include <ravix/test/unit_test.hpp>

#include <stdexcept>

namespace {
struct whole_run {
    whole_run() { RAVIX_MESSAGE("global set-up"); }
    ~whole_run() { RAVIX_MESSAGE("global tear-down"); }
};

struct database {
    // These messages make the moments of set-up and tear-down visible in the log.
    database() { RAVIX_MESSAGE("database set-up"); }
    ~database() { RAVIX_MESSAGE("database tear-down"); }
};

struct unreachable_server {
    // The constructor throws, so no object exists and no destructor follows.
    unreachable_server() { throw std::runtime_error("no server at 10.0.0.1"); }
};

struct leaky_pool {
    // open_handles starts at 1 and nothing lowers it, so this compares 1 with 0 and fails. A
    // RAVIX_REQUIRE here would throw out of a noexcept destructor and end in std::terminate.
    ~leaky_pool() { RAVIX_CHECK_EQUAL(open_handles, 0); }
    int open_handles = 1;
};
} // namespace

RAVIX_GLOBAL_FIXTURE(whole_run);

RAVIX_AUTO_TEST_SUITE(with_database, fixture<database>())
RAVIX_AUTO_TEST_CASE(reads) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_CASE(writes) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_SUITE(with_server, fixture<unreachable_server>())
RAVIX_AUTO_TEST_CASE(connects) { RAVIX_CHECK(true); }
// This suite names no fixture of its own, but lies inside with_server, whose set-up throws.
RAVIX_AUTO_TEST_SUITE(nested)
RAVIX_AUTO_TEST_CASE(pings) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_SUITE_END()
RAVIX_AUTO_TEST_SUITE_END()

RAVIX_AUTO_TEST_SUITE(with_pool, fixture<leaky_pool>())
RAVIX_AUTO_TEST_CASE(borrows) { RAVIX_CHECK(true); }
RAVIX_AUTO_TEST_SUITE_END()
