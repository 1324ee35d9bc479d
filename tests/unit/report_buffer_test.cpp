// The report's fixed-size buffer: a write to the device per full buffer, none
// for the flushes a stream makes on its own, and nothing lost when the report
// ends by an exception.
#include <ravix/test/impl/report_buffer.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

using ravix::unit_test::ut_detail::report_buffer;

namespace {

// A device that counts the writes it is given, as a file descriptor would.
class counting_device : public std::streambuf {
public:
    std::string received;
    int writes = 0;
    int syncs = 0;

protected:
    std::streamsize xsputn(char const* s, std::streamsize n) override {
        ++writes;
        received.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        ++writes;
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            received += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    int sync() override {
        ++syncs;
        return 0;
    }
};

std::string line_of(int i) { return "  Test case \"case_" + std::to_string(i) + "\" passed\n"; }

TEST(report_buffer, writes_once_per_full_buffer_whatever_the_stream_flushes) {
    counting_device device;
    std::ostream stream(&device);
    // Standard error flushes after every output; the report must not.
    stream.setf(std::ios_base::unitbuf);
    std::string expected;
    {
        report_buffer const buffer(stream);
        for (int i = 0; i < 5000; ++i) {
            stream << line_of(i) << std::flush;
            expected += line_of(i);
        }
        EXPECT_LT(device.received.size(), expected.size());
    }
    EXPECT_EQ(device.received, expected);
    EXPECT_EQ(device.writes, static_cast<int>((expected.size() + 8191) / 8192));
    EXPECT_EQ(device.syncs, 1);
    EXPECT_EQ(stream.rdbuf(), &device);
}

TEST(report_buffer, an_exception_leaves_the_report_written_before_its_error) {
    counting_device device;
    std::ostream stream(&device);
    try {
        report_buffer const buffer(stream);
        stream << "part of the report\n";
        EXPECT_EQ(device.writes, 0);
        throw std::logic_error("failed mid-report");
    } catch (std::logic_error const& ex) {
        stream << "internal error: " << ex.what() << "\n";
    }
    EXPECT_EQ(device.received, "part of the report\ninternal error: failed mid-report\n");
}

TEST(report_buffer, shows_the_device_it_stands_in_for) {
    counting_device device;
    std::ostream stream(&device);
    report_buffer const buffer(stream);
    EXPECT_NE(stream.rdbuf(), &device);
    EXPECT_EQ(report_buffer::device_under(stream.rdbuf()), &device);
    EXPECT_EQ(report_buffer::device_under(&device), &device);
}

} // namespace
