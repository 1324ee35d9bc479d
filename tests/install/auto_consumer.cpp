// An auto-registered module built outside the repository: the library
// supplies its init_unit_test_suite from RAVIX_TEST_MODULE.
#define RAVIX_TEST_MODULE auto_consumer
#include <ravix/test/unit_test.hpp>

#include <iostream>

RAVIX_AUTO_TEST_CASE(greets) { std::cout << "auto consumer test case ran\n"; }
