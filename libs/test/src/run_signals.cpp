// Compiled unit of run_signals.
#include <ravix/test/impl/run_signals.ipp>
