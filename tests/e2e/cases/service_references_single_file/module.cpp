// The module of service_references as a single-file module: the whole
// library and both of the module's files in one translation unit, so each
// reference to a single instance must be defined there exactly once.
#include <ravix/test/included/unit_test.hpp>

#include "../../modules/service_references/tree.cpp"
#include "../../modules/service_references/monitored_call.cpp"
