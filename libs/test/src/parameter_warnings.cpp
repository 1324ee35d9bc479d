// Compiled unit of parameter_warnings.
#include <ravix/test/impl/parameter_warnings.ipp>
