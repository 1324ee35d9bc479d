// Compiled unit of fast_pass.
#include <ravix/test/impl/fast_pass.ipp>
