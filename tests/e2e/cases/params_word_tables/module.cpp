// Reads the parameters once for every word of the level and format tables,
// each given on a command line of its own, and prints what each word gives.
#include <ravix/test/unit_test.hpp>
#include "null_stream.hpp"

#include <iostream>
#include <string>

using namespace ravix::unit_test;

namespace {

// The argument is taken by value so that &argument[0] gives init a writable char buffer of its
// own. argv holds the program name, the argument and a closing null, so argc is 2 even when the
// argument is empty.
void read_alone(std::string argument) {
    char program[] = "prog";
    char* argv[] = {program, &argument[0], nullptr};
    int argc = 2;
    runtime_config::init(&argc, argv);
}

// The list must end in a null pointer: the loop has no count and would read past the array without
// it.
void print_log_levels(char const* const* words) {
    for (; *words; ++words) {
        read_alone(std::string("--log_level=") + *words);
        std::cout << "--log_level=" << *words << " -> " << runtime_config::log_level() << "\n";
    }
}

void print_report_levels(char const* const* words) {
    for (; *words; ++words) {
        read_alone(std::string("--report_level=") + *words);
        std::cout << "--report_level=" << *words << " -> " << runtime_config::report_level()
                  << "\n";
    }
}

void print_formats(char const* const* words) {
    for (; *words; ++words) {
        read_alone(std::string("--log_format=") + *words);
        // The log format is kept in a local before the second read, whose command line holds only
        // --report_format.
        output_format const log = runtime_config::log_format();
        read_alone(std::string("--report_format=") + *words);
        output_format const report = runtime_config::report_format();
        std::cout << "--log_format=" << *words << " -> " << log << ", --report_format=" << *words
                  << " -> " << report << "\n";
    }
}

// Empty on purpose: the tables are printed while the tree is being built, before any test case
// starts.
void nothing() {}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    // Log and report are redirected first, which leaves std::cout to the tables.
    unit_test_log.set_stream(e2e::null_stream());
    results_reporter::set_stream(e2e::null_stream());

    // Beside the plain words stand near misses: another case (ALL), a letter more or less (errors,
    // erro), a space for the underscore, and a number.
    char const* const log_levels[] = {
        "all",           "success",      "test_suite",  "message",   "warning", "error",
        "cpp_exception", "system_error", "fatal_error", "nothing",   "ALL",     "Fatal_Error",
        "errors",        "erro",         "fatal error", "log_error", "4",       nullptr};
    char const* const report_levels[] = {"confirm",  "short", "detailed", "no", "NO",
                                         "Detailed", "none",  "long",     "0",  nullptr};
    char const* const formats[] = {"HRF", "CLF",  "XML",  "hrf", "clf",  "xml",
                                   "Xml", "XMLS", "text", "1",   nullptr};
    print_log_levels(log_levels);
    print_report_levels(report_levels);
    print_formats(formats);

    // Back to the defaults for the run itself.
    read_alone("");

    test_suite* master = RAVIX_TEST_SUITE("word tables");
    master->add(RAVIX_TEST_CASE(&nothing));
    return master;
}
