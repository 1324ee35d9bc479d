// Compiled unit of results_reporter.
#include <ravix/test/impl/results_reporter.ipp>
