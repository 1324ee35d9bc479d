// A fixed-size buffer put under a stream for the length of one report, so a
// report of many units costs a write per buffer rather than one per line.
#ifndef RAVIX_TEST_IMPL_REPORT_BUFFER_HPP
#define RAVIX_TEST_IMPL_REPORT_BUFFER_HPP

#include <ostream>
#include <streambuf>

namespace ravix {
namespace unit_test {
namespace ut_detail {

// Takes the stream's place of its buffer while it lives and hands what it
// holds on when full and when destroyed, an exception's unwinding included,
// so nothing is lost before an error is written after it. A flush of the
// stream (standard error flushes after every output) does not reach the
// device: only the end of the report does.
class report_buffer : public std::streambuf {
public:
    explicit report_buffer(std::ostream& s) : m_stream(s), m_device(s.rdbuf(this)) {
        setp(m_space, m_space + sizeof m_space);
    }
    ~report_buffer() override {
        hand_on();
        m_stream.rdbuf(m_device);
        if (m_device)
            m_device->pubsync();
    }
    report_buffer(report_buffer const&) = delete;
    report_buffer& operator=(report_buffer const&) = delete;

    // Where a stream's output ends up: through a report buffer, the buffer
    // it stands in for.
    static std::streambuf const* device_under(std::streambuf const* buffer) {
        report_buffer const* const report = dynamic_cast<report_buffer const*>(buffer);
        return report ? report->m_device : buffer;
    }

protected:
    int_type overflow(int_type c) override {
        hand_on();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return 0; }

private:
    void hand_on() {
        std::streamsize const held = pptr() - pbase();
        if (held > 0 && m_device)
            m_device->sputn(pbase(), held);
        setp(m_space, m_space + sizeof m_space);
    }

    std::ostream& m_stream;
    std::streambuf* const m_device;
    char m_space[8192];
};

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
