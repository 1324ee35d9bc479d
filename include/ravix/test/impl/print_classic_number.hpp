// Writes a count as the report's stream is set to (base, width, fill), but
// with the classic locale's punctuation: a locale a test body gives the
// stream, or the process, never groups or alters the library's numbers.
#ifndef RAVIX_TEST_IMPL_PRINT_CLASSIC_NUMBER_HPP
#define RAVIX_TEST_IMPL_PRINT_CLASSIC_NUMBER_HPP

#include <locale>
#include <ostream>
#include <sstream>

namespace ravix {
namespace unit_test {
namespace ut_detail {

inline void print_classic_number(std::ostream& os, unsigned long value) {
    std::ostringstream text;
    text.flags(os.flags());
    text.imbue(std::locale::classic());
    text << value;
    os << text.str();
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
