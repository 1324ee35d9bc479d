// Compiled unit of execution_monitor.
#include <ravix/test/impl/execution_monitor.ipp>
