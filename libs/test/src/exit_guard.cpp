// Compiled unit of exit_guard.
#include <ravix/test/impl/exit_guard.ipp>
