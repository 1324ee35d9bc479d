// Compiled unit of unit_test_monitor.
#include <ravix/test/impl/unit_test_monitor.ipp>
