// Writes an unsigned number in decimal, whatever base, grouping or width
// the user's stream is set to: the log formats promise decimal numbers.
#ifndef RAVIX_TEST_IMPL_PRINT_DECIMAL_HPP
#define RAVIX_TEST_IMPL_PRINT_DECIMAL_HPP

#include <ostream>

namespace ravix {
namespace unit_test {
namespace ut_detail {

inline void print_decimal(std::ostream& os, unsigned long value) {
    char digits[3 * sizeof(unsigned long)];
    char* const end = digits + sizeof digits;
    char* first = end;
    do {
        *--first = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    os.write(first, end - first);
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
