// The formatting of a stream the library writes to: taken when the stream is
// installed, lent to the stream for each write, never left in it.
#ifndef RAVIX_TEST_IMPL_STREAM_FORMAT_HPP
#define RAVIX_TEST_IMPL_STREAM_FORMAT_HPP

#include <ios>
#include <ostream>

namespace ravix {
namespace unit_test {
namespace ut_detail {

// The flags, precision and width of a stream at one moment.
class stream_format {
public:
    explicit stream_format(std::ios_base const& s)
        : m_flags(s.flags()), m_precision(s.precision()), m_width(s.width()) {}

    void apply_to(std::ios_base& s) const {
        s.flags(m_flags);
        s.precision(m_precision);
        s.width(m_width);
    }

private:
    std::ios_base::fmtflags m_flags;
    std::streamsize m_precision;
    std::streamsize m_width;
};

// A stream together with the formatting it had when it was installed.
class installed_stream {
public:
    explicit installed_stream(std::ostream& s) : m_stream(&s), m_base(&s), m_format(s) {}

    std::ostream& stream() const { return *m_stream; }
    // The stream's formatting state, found once: reaching it through the
    // stream costs a look-up of the virtual base at every call.
    std::ios_base& base() const { return *m_base; }
    stream_format const& format() const { return m_format; }
    // When the writer lets go of the stream: it leaves as it came.
    void restore() const { m_format.apply_to(*m_base); }

private:
    std::ostream* m_stream;
    std::ios_base* m_base;
    stream_format m_format;
};

// Puts s in place of the stream held so far, which leaves with the formatting
// it came with. Installing the same stream again takes its formatting as it
// is now and leaves it so.
inline void install(installed_stream& held, std::ostream& s) {
    installed_stream const previous = held;
    held = installed_stream(s);
    if (&previous.stream() != &s)
        previous.restore();
}

// One write of the library: made with the stream's installed formatting,
// after which the stream gets back the formatting test code had given it.
class scoped_stream_format {
public:
    explicit scoped_stream_format(installed_stream const& is)
        : m_base(is.base()), m_before(m_base) {
        is.format().apply_to(m_base);
    }
    ~scoped_stream_format() { m_before.apply_to(m_base); }

    scoped_stream_format(scoped_stream_format const&) = delete;
    scoped_stream_format& operator=(scoped_stream_format const&) = delete;

private:
    std::ios_base& m_base;
    stream_format const m_before;
};

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
