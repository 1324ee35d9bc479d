// Compiled unit of console_colour.
#include <ravix/test/impl/console_colour.ipp>
