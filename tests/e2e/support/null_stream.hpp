// A stream that discards everything: modules send the log or the report
// there when only their own output is the point of a case.
#ifndef RAVIX_TEST_E2E_NULL_STREAM_HPP
#define RAVIX_TEST_E2E_NULL_STREAM_HPP

#include <ostream>
#include <streambuf>

namespace e2e {

// Never destroyed: the log and the reporter put the stream's formatting back
// into it when they are destroyed at exit, after the module's own statics.
inline std::ostream& null_stream() {
    struct null_buffer : std::streambuf {
        int overflow(int c) override { return c; }
    };
    static std::ostream* const stream = new std::ostream(new null_buffer);
    return *stream;
}

} // namespace e2e

#endif
