// Compiled unit of junit_document.
#include <ravix/test/impl/junit_document.ipp>
