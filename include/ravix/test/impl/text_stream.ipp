// text_stream's writers: each hands its value to the std::ostream overload
// of the same parameter type.
#include <ravix/test/text_stream.hpp>

#include <ostream>

namespace ravix {
namespace test_tools {
namespace tt_detail {

#define RAVIX_TT_TEXT_STREAM_WRITER(type)                                                          \
    void write_value(std::ostream& os, type value) { os << value; }
RAVIX_TT_TEXT_STREAM_WRITER(bool)
RAVIX_TT_TEXT_STREAM_WRITER(short)
RAVIX_TT_TEXT_STREAM_WRITER(unsigned short)
RAVIX_TT_TEXT_STREAM_WRITER(int)
RAVIX_TT_TEXT_STREAM_WRITER(unsigned int)
RAVIX_TT_TEXT_STREAM_WRITER(long)
RAVIX_TT_TEXT_STREAM_WRITER(unsigned long)
RAVIX_TT_TEXT_STREAM_WRITER(long long)
RAVIX_TT_TEXT_STREAM_WRITER(unsigned long long)
RAVIX_TT_TEXT_STREAM_WRITER(float)
RAVIX_TT_TEXT_STREAM_WRITER(double)
RAVIX_TT_TEXT_STREAM_WRITER(long double)
RAVIX_TT_TEXT_STREAM_WRITER(void const*)
RAVIX_TT_TEXT_STREAM_WRITER(std::streambuf*)
RAVIX_TT_TEXT_STREAM_WRITER(char)
RAVIX_TT_TEXT_STREAM_WRITER(signed char)
RAVIX_TT_TEXT_STREAM_WRITER(unsigned char)
RAVIX_TT_TEXT_STREAM_WRITER(char const*)
RAVIX_TT_TEXT_STREAM_WRITER(signed char const*)
RAVIX_TT_TEXT_STREAM_WRITER(unsigned char const*)
#undef RAVIX_TT_TEXT_STREAM_WRITER

void write_value(std::ostream& os, std::ios_base& (*manip)(std::ios_base&)) { os << manip; }
void write_value(std::ostream& os, std::ios& (*manip)(std::ios&)) { os << manip; }
void write_value(std::ostream& os, std::ostream& (*manip)(std::ostream&)) { os << manip; }

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix
