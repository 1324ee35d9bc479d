// Shows that the premature exit file exists while the module runs; the case
// shows that a failing run still removes it.
#define RAVIX_TEST_MODULE premature_exit
#include <ravix/test/unit_test.hpp>

#include <fstream>
#include <iostream>

RAVIX_AUTO_TEST_CASE(sees_the_marker) {
    std::cout << "marker exists: " << (std::ifstream("marker").good() ? "yes" : "no") << "\n";
    RAVIX_CHECK(false);
}
