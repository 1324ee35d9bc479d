// Display names and labels. The suite stays the C++ namespace counter_tests
// (helpers live in it) and is shown as "Counter"; run the slow test cases
// with --run_test=@slow, everything else with --run_test=!@slow, and see
// each test case's labels with --list_content=labels.
#define RAVIX_TEST_MODULE names_and_labels
#include <ravix/test/unit_test.hpp>

class Counter {
public:
    void add() { ++m_count; }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// No using-directive: the decorators are found inside the macros anyway.
RAVIX_AUTO_TEST_SUITE(counter_tests, display_name("Counter"), label("unit"))

Counter counted(int times) {
    Counter c;
    for (int i = 0; i < times; ++i)
        c.add();
    return c;
}

// Selected as --run_test="Counter/starts at zero\, of course": "\" before
// any of / , * ! @ \ makes it plain text.
RAVIX_AUTO_TEST_CASE(starts_at_zero, display_name("starts at zero, of course")) {
    RAVIX_CHECK_EQUAL(Counter().count(), 0);
}

RAVIX_AUTO_TEST_CASE(counts_a_million, label("slow")) {
    RAVIX_CHECK_EQUAL(counted(1000000).count(), 1000000);
}

RAVIX_AUTO_TEST_SUITE_END()
