// Compiled unit of framework.
#include <ravix/test/impl/framework.ipp>
