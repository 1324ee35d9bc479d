// Compiled unit of auto_unit_test.
#include <ravix/test/impl/auto_unit_test.ipp>
