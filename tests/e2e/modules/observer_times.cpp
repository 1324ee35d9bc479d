// The time test_unit_finish gives a test case is measured while some
// observer uses it: the log at a level that shows unit events, or an
// observer that does not say otherwise. This module's own observer says it
// does not use it, and prints what it is given for a test case that takes
// 20ms of processor time; "timed" as the first argument registers a second
// observer that uses the time.
#include <ravix/test/unit_test.hpp>

#include <cstring>
#include <ctime>
#include <iostream>

using namespace ravix::unit_test;

namespace {

struct time_printer : test_observer {
    explicit time_printer(char const* name, bool uses_time) : m_name(name), m_uses(uses_time) {}
    bool needs_elapsed_time() const override { return m_uses; }
    void test_unit_finish(test_unit const& tu, unsigned long elapsed) override {
        if (tu.type != unit_type_case)
            return;
        std::cout << m_name << " observer, " << tu.name << ": "
                  << (elapsed == 0       ? "no time"
                      : elapsed >= 20000 ? "its time"
                                         : "too short")
                  << std::endl;
    }
    char const* m_name;
    bool m_uses;
};
time_printer s_untimed("untimed", false);
time_printer s_timed("timed", true);

void spins_for_20ms() {
    std::clock_t const start = std::clock();
    while (std::clock() - start < CLOCKS_PER_SEC / 50) {
    }
}

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    framework::register_observer(s_untimed);
    if (argc > 1 && std::strcmp(argv[1], "timed") == 0)
        framework::register_observer(s_timed);
    test_suite* master = RAVIX_TEST_SUITE("times");
    master->add(RAVIX_TEST_CASE(&spins_for_20ms));
    return master;
}
