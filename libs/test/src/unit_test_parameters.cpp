// Compiled unit of unit_test_parameters.
#include <ravix/test/impl/unit_test_parameters.ipp>
