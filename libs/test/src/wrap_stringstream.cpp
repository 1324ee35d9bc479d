// Compiled unit of wrap_stringstream.
#include <ravix/test/impl/wrap_stringstream.ipp>
