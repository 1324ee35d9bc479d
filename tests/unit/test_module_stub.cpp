// The unit-test program runs on GoogleTest. Its own main takes precedence
// over the library's, and init_unit_test_suite, which the library refers
// to, is never called.
#include <ravix/test/framework.hpp>

#include <gtest/gtest.h>

ravix::unit_test::test_suite* init_unit_test_suite(int, char*[]) { return nullptr; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
