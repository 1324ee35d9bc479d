// Compiled unit of suite_fixture.
#include <ravix/test/impl/suite_fixture.ipp>
