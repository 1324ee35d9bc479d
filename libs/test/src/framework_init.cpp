// Compiled unit of framework_init.
#include <ravix/test/impl/framework_init.ipp>
