// The conversions of numeric parameter values, apart from the reader so that
// they can be tried on their own.
#ifndef RAVIX_TEST_IMPL_UNIT_TEST_PARAMETERS_INTERNAL_HPP
#define RAVIX_TEST_IMPL_UNIT_TEST_PARAMETERS_INTERNAL_HPP

#include <ravix/test/basic_cstring.hpp>

namespace ravix {
namespace unit_test {
namespace ut_detail {

// An optional "-" and the decimal digits that follow it; reading stops at the
// first other character, no digits give 0, and a value beyond the range of
// long gives LONG_MAX or LONG_MIN. Never fails.
long interpret_long(const_string text);

// The whole text as an unsigned decimal number (an optional "+" and digits,
// nothing before or after them, within the range of unsigned); anything else
// throws bad_lexical_cast.
unsigned interpret_unsigned(const_string text);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
