// Compiled unit of run_control.
#include <ravix/test/impl/run_control.ipp>
