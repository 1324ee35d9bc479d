// Compiled unit of results_collector.
#include <ravix/test/impl/results_collector.ipp>
