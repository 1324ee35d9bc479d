// Suite and global fixtures: made once before the first test case of their
// suite (of the module) and destroyed after the last, inside the monitor.
// A failure there aborts the suite, and its test cases are skipped.
#define RAVIX_TEST_MODULE suite_fixtures
#include <ravix/test/unit_test.hpp>

#include <map>
#include <string>

using namespace ravix::unit_test;

namespace {
std::map<std::string, int>* the_store = nullptr;

// Around the whole run.
struct logging {
    logging() { RAVIX_MESSAGE("run starts"); }
    ~logging() { RAVIX_MESSAGE("run ends"); }
};

// Around the suite store_tests.
struct store {
    store() {
        the_store = &data;
        data["answer"] = 42;
    }
    ~store() { the_store = nullptr; }
    std::map<std::string, int> data;
};
} // namespace

RAVIX_GLOBAL_FIXTURE(logging);

RAVIX_AUTO_TEST_SUITE(store_tests, fixture<store>())

RAVIX_AUTO_TEST_CASE(reads) { RAVIX_CHECK_EQUAL(the_store->at("answer"), 42); }

RAVIX_AUTO_TEST_CASE(writes) {
    (*the_store)["question"] = 6 * 9;
    RAVIX_CHECK_EQUAL(the_store->size(), 2u);
}

RAVIX_AUTO_TEST_SUITE_END()
