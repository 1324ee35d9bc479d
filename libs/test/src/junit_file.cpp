// Compiled unit of junit_file.
#include <ravix/test/impl/junit_file.ipp>
