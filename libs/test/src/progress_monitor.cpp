// Compiled unit of progress_monitor.
#include <ravix/test/impl/progress_monitor.ipp>
