// Compiled unit of fork_guard.
#include <ravix/test/impl/fork_guard.ipp>
