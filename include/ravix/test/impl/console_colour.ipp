// Colour on a terminal, decided per stream and remembered, so that a log of
// many failures asks the terminal once.
#include <ravix/test/impl/console_colour.hpp>

#include <ravix/test/impl/report_buffer.hpp>
#include <ravix/test/unit_test_parameters.hpp>

#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {

struct colour_choice_cache {
    std::ostream const* stream = nullptr;
    std::streambuf const* buffer = nullptr;
    bool wanted = false;
};

// The buffers the standard streams started with: a stream given another
// buffer writes somewhere else, whatever its descriptor is.
std::streambuf const* s_cout_buffer = std::cout.rdbuf();
std::streambuf const* s_cerr_buffer = std::cerr.rdbuf();
std::streambuf const* s_clog_buffer = std::clog.rdbuf();

bool writes_to_terminal(std::ostream& os) {
    std::streambuf const* const buffer = report_buffer::device_under(os.rdbuf());
    if (&os == &std::cout && buffer == s_cout_buffer)
        return isatty(STDOUT_FILENO) == 1;
    if ((&os == &std::cerr && buffer == s_cerr_buffer) ||
        (&os == &std::clog && buffer == s_clog_buffer))
        return isatty(STDERR_FILENO) == 1;
    return false;
}

char const* code_of(console_colour colour) {
    switch (colour) {
    case colour_red:
        return "\033[31m";
    case colour_bold_red:
        return "\033[1;31m";
    case colour_yellow:
        return "\033[33m";
    case colour_green:
        return "\033[32m";
    }
    return "";
}

} // namespace

bool colour_wanted(std::ostream& os) {
    switch (runtime_config::color_output()) {
    case runtime_config::color_yes:
        return true;
    case runtime_config::color_no:
        return false;
    case runtime_config::color_auto:
        break;
    }
    static colour_choice_cache cache;
    if (cache.stream != &os || cache.buffer != os.rdbuf()) {
        cache.stream = &os;
        cache.buffer = os.rdbuf();
        cache.wanted = writes_to_terminal(os);
    }
    return cache.wanted;
}

void write_coloured(std::ostream& os, console_colour colour, char const* text) {
    start_colour(os, colour);
    os << text;
    end_colour(os);
}

void start_colour(std::ostream& os, console_colour colour) {
    if (colour_wanted(os))
        os << code_of(colour);
}

void end_colour(std::ostream& os) {
    if (colour_wanted(os))
        os << "\033[0m";
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
