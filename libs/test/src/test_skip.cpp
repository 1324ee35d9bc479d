// Compiled unit of test_skip.
#include <ravix/test/impl/test_skip.ipp>
