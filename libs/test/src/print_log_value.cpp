// Compiled unit of print_log_value.
#include <ravix/test/impl/print_log_value.ipp>
