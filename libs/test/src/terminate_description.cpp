// Compiled unit of terminate_description.
#include <ravix/test/impl/terminate_description.ipp>
