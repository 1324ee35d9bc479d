// What the run benchmarks share: the library's own observers in place, with
// the log and the report sent to a stream that discards everything.
#ifndef RAVIX_TEST_BENCH_SUPPORT_HPP
#define RAVIX_TEST_BENCH_SUPPORT_HPP

#include <ravix/test/framework.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/results_reporter.hpp>
#include <ravix/test/unit_test_log.hpp>

#include <ostream>
#include <streambuf>

namespace bench {

// Never destroyed: the log and the reporter put its formatting back at exit.
inline std::ostream& null_stream() {
    struct null_buffer : std::streambuf {
        int overflow(int c) override { return c; }
    };
    static std::ostream* const stream = new std::ostream(new null_buffer);
    return *stream;
}

inline void install_observers_once() {
    static bool done = false;
    if (done)
        return;
    using namespace ravix::unit_test;
    unit_test_log.set_stream(null_stream());
    results_reporter::set_stream(null_stream());
    framework::register_observer(results_collector);
    framework::register_observer(unit_test_log);
    done = true;
}

} // namespace bench

#endif
