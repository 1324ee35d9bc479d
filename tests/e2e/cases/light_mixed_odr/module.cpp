// One module of two files, one on the umbrella header and one on the light
// header alone, showing the same values: the printers the two files
// instantiate for one type are the same, so both read alike.
#define RAVIX_TEST_MODULE mixed
#include <ravix/test/unit_test.hpp>

#include "shown_values.hpp"

#include <ostream>

std::ostream& shown::operator<<(std::ostream& os, named const& n) { return os << "named " << n.id; }

RAVIX_AUTO_TEST_CASE(umbrella_file) { SHOWN_VALUES_CHECKS(); }
