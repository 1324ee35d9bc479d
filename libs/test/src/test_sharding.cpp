// Compiled unit of test_sharding.
#include <ravix/test/impl/test_sharding.ipp>
