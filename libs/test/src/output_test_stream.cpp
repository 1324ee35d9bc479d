// Compiled unit of output_test_stream.
#include <ravix/test/impl/output_test_stream.ipp>
