// Compiled unit of check_report.
#include <ravix/test/impl/check_report.ipp>
