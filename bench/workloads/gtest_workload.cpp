// The run-time workloads of scripts/bench.sh written for GoogleTest, for
// comparison: the arguments after GoogleTest's own name the workload and its
// size, e.g. "trivial 20000".
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Equal in both arrays once main fills them; the & 63 index wraps within these 64 elements, so
// size and mask must change together.
int s_left[64];
int s_right[64];
long s_checks = 0;

class trivial_test : public testing::Test {
    void TestBody() override {}
};

class throwing_test : public testing::Test {
    void TestBody() override { throw std::runtime_error("boom"); }
};

class failing_checks_test : public testing::Test {
    void TestBody() override {
        // EXPECT_EQ is non-fatal, so the loop goes on after each mismatch: s_checks of 3 logs
        // three failures in one test.
        for (long i = 0; i < s_checks; ++i)
            EXPECT_EQ(s_left[i & 63], s_right[i & 63] + 1);
    }
};

// Must run before RUN_ALL_TESTS; GoogleTest deletes each T the factory makes.
template <typename T> void register_cases(long size) {
    for (long i = 0; i < size; ++i)
        testing::RegisterTest("bench", ("case_" + std::to_string(i)).c_str(), nullptr, nullptr,
                              __FILE__, __LINE__, []() -> testing::Test* { return new T; });
}

} // namespace

int main(int argc, char* argv[]) {
    // Strips GoogleTest's own flags from argv first, so the workload and size land at 1 and 2.
    testing::InitGoogleTest(&argc, argv);
    char const* kind = argc > 1 ? argv[1] : "trivial";
    long const size = argc > 2 ? std::atol(argv[2]) : 0;
    for (int i = 0; i < 64; ++i)
        s_left[i] = s_right[i] = i * 7;

    if (std::strcmp(kind, "fail") == 0) {
        // Here size counts checks, not tests.
        s_checks = size;
        register_cases<failing_checks_test>(1);
    } else if (std::strcmp(kind, "throw") == 0) {
        register_cases<throwing_test>(size);
    } else {
        register_cases<trivial_test>(size);
    }
    return RUN_ALL_TESTS();
}
