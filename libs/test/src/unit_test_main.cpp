// Compiled unit of unit_test_main.
#include <ravix/test/impl/unit_test_main.ipp>
