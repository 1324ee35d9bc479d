// A module that prints a banner before anything else, and holds a test path
// that the discovered module holds too.
#define RAVIX_TEST_MODULE banner
#include <ravix/test/unit_test.hpp>

#include <iostream>

namespace {
struct banner {
    banner() { std::cout << "Banner: built for the discovery test\nnot/a/test\n"; }
} const printed_first;
} // namespace

RAVIX_AUTO_TEST_CASE(passes) { RAVIX_CHECK(true); }
