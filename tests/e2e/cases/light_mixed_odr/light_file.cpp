// The light half of module.cpp's module.
#include <ravix/test/light.hpp>

#include "shown_values.hpp"

RAVIX_AUTO_TEST_CASE(light_file) { SHOWN_VALUES_CHECKS(); }
