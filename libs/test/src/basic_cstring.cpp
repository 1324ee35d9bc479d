// Compiled unit of basic_cstring.
#include <ravix/test/impl/basic_cstring.ipp>
