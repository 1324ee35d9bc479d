// Compiled unit of output_path.
#include <ravix/test/impl/output_path.ipp>
