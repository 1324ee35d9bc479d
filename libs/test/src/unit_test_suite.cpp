// Compiled unit of unit_test_suite.
#include <ravix/test/impl/unit_test_suite.ipp>
