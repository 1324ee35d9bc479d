// Compiled unit of check_context.
#include <ravix/test/impl/check_context.ipp>
