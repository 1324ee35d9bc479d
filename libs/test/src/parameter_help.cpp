// Compiled unit of parameter_help.
#include <ravix/test/impl/parameter_help.ipp>
