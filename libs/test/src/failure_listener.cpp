// Compiled unit of failure_listener.
#include <ravix/test/impl/failure_listener.ipp>
