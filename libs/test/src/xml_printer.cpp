// Compiled unit of xml_printer.
#include <ravix/test/impl/xml_printer.ipp>
