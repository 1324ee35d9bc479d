// A whole test module in one file, with no library to link:
//   c++ -std=c++17 -I<prefix>/include single_file.cpp -o single_file
#define RAVIX_TEST_MODULE single_file
#include <ravix/test/included/unit_test.hpp>

RAVIX_AUTO_TEST_CASE(arithmetic) { RAVIX_CHECK_EQUAL(6 * 7, 42); }

RAVIX_AUTO_TEST_SUITE(text)
RAVIX_AUTO_TEST_CASE(lengths) { RAVIX_CHECK_EQUAL(std::string("ravix").size(), 5u); }
RAVIX_AUTO_TEST_SUITE_END()
