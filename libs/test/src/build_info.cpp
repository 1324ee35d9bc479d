// Compiled unit of build_info.
#include <ravix/test/impl/build_info.ipp>
