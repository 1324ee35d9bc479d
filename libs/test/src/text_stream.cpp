// Compiled unit of text_stream.
#include <ravix/test/impl/text_stream.ipp>
