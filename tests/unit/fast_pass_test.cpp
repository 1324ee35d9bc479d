// The per-thread counts of the fast path of passing checks: what threads
// count, running or ended, is taken exactly once, and nothing is counted while
// the path is closed or before a thread has enrolled.
#include <ravix/test/impl/fast_pass.hpp>
#include <ravix/test/test_tools.hpp>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace ravix::test_tools::tt_detail;

namespace {

// Restores the closed path and empties the counts around each test.
struct fast_pass_counts : ::testing::Test {
    fast_pass_counts() {
        fast_pass::set_open(false);
        fast_pass::take_counted();
    }
    ~fast_pass_counts() override {
        fast_pass::set_open(false);
        fast_pass::take_counted();
    }
};

unsigned long count_passes(unsigned long n) {
    unsigned long counted = 0;
    for (unsigned long i = 0; i < n; ++i)
        counted += counted_as_fast_pass() ? 1 : 0;
    return counted;
}

} // namespace

TEST_F(fast_pass_counts, a_thread_counts_only_once_enrolled_and_while_open) {
    std::thread([] {
        fast_pass::set_open(true);
        EXPECT_EQ(count_passes(3), 0u); // not enrolled yet
        fast_pass::enroll_thread();
        EXPECT_EQ(count_passes(5), 5u);
        fast_pass::set_open(false);
        EXPECT_EQ(count_passes(2), 0u);
    }).join();
    EXPECT_EQ(fast_pass::take_counted(), 5u);
    EXPECT_EQ(fast_pass::take_counted(), 0u);
}

TEST_F(fast_pass_counts, counts_of_running_and_ended_threads_are_taken_once_each) {
    fast_pass::set_open(true);
    unsigned const threads = 4;
    unsigned long const per_thread = 20000;
    std::vector<std::thread> ended;
    for (unsigned t = 0; t < threads; ++t)
        ended.emplace_back([=] {
            fast_pass::enroll_thread();
            count_passes(per_thread);
        });
    for (std::thread& t : ended)
        t.join();

    // This thread stays enrolled; its counts are taken while it runs.
    fast_pass::enroll_thread();
    count_passes(7);
    EXPECT_EQ(fast_pass::take_counted(), threads * per_thread + 7);
    count_passes(3);
    EXPECT_EQ(fast_pass::take_counted(), 3u);
}

TEST_F(fast_pass_counts, counts_taken_while_threads_count_add_up) {
    fast_pass::set_open(true);
    unsigned long const per_thread = 50000;
    unsigned long taken = 0;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < 3; ++t)
        workers.emplace_back([=] {
            fast_pass::enroll_thread();
            count_passes(per_thread);
        });
    for (int i = 0; i < 100; ++i)
        taken += fast_pass::take_counted();
    for (std::thread& t : workers)
        t.join();
    taken += fast_pass::take_counted();
    EXPECT_EQ(taken, 3 * per_thread);
}
