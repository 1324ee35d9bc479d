// Colour on a terminal: whether a stream gets colour, and the codes that
// start and end it. A file or a pipe never gets any unless asked for.
#ifndef RAVIX_TEST_IMPL_CONSOLE_COLOUR_HPP
#define RAVIX_TEST_IMPL_CONSOLE_COLOUR_HPP

#include <iosfwd>

namespace ravix {
namespace unit_test {
namespace ut_detail {

enum console_colour { colour_red, colour_bold_red, colour_yellow, colour_green };

// True when --color_output says yes, or says auto (or nothing, with NO_COLOR
// unset) and the stream writes to a terminal: standard output or standard
// error on their own buffers, with their descriptor a terminal.
bool colour_wanted(std::ostream& os);

// Writes text in the colour when the stream wants colour, else as it is.
void write_coloured(std::ostream& os, console_colour colour, char const* text);

// Start and end of a coloured stretch; both write nothing without colour.
void start_colour(std::ostream& os, console_colour colour);
void end_colour(std::ostream& os);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
