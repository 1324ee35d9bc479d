// Compiled unit of compiler_log_formatter.
#include <ravix/test/impl/compiler_log_formatter.ipp>
