// Compiled unit of test_tools.
#include <ravix/test/impl/test_tools.ipp>
