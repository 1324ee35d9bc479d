// Compiled unit of xml_report_formatter.
#include <ravix/test/impl/xml_report_formatter.ipp>
