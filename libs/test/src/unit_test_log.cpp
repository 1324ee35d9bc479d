// Compiled unit of unit_test_log.
#include <ravix/test/impl/unit_test_log.ipp>
