// Compiled unit of xml_log_formatter.
#include <ravix/test/impl/xml_log_formatter.ipp>
