// Compiled unit of test_dependencies.
#include <ravix/test/impl/test_dependencies.ipp>
