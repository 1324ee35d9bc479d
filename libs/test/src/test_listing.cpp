// Compiled unit of test_listing.
#include <ravix/test/impl/test_listing.ipp>
