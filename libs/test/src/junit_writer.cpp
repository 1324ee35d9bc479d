// Compiled unit of junit_writer.
#include <ravix/test/impl/junit_writer.ipp>
