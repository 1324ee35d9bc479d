// The library refers to the test module's init_unit_test_suite; the fuzz
// targets build no test tree, so it is never called.
#include <ravix/test/framework.hpp>

ravix::unit_test::test_suite* init_unit_test_suite(int, char*[]) { return nullptr; }
