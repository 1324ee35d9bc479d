// Compiled unit of plain_report_formatter.
#include <ravix/test/impl/plain_report_formatter.ipp>
