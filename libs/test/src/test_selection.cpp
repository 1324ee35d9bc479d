// Compiled unit of test_selection.
#include <ravix/test/impl/test_selection.ipp>
