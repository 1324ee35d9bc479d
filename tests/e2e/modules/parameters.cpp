// A module that prints the arguments it is given and the value of every
// run-time parameter. Among the arguments left to it, "fail" makes its one
// test case fail, and "second_init" reads the parameters once more from an
// argument vector of its own. The log, the report and the progress bar go to
// a null stream so that only the printout shows.
#include <ravix/test/unit_test.hpp>
#include "null_stream.hpp"

#include <cstring>
#include <iostream>

using namespace ravix::unit_test;

namespace {

char const* base_name(char const* path) {
    char const* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

void print_arguments(int argc, char** argv) {
    std::cout << "argc = " << argc << "\n";
    std::cout << "argv[0] = " << base_name(argv[0]) << "\n";
    for (int i = 1; i < argc; ++i)
        std::cout << "argv[" << i << "] = \"" << argv[i] << "\"\n";
    std::cout << "argv[" << argc << "] = " << (argv[argc] ? "not null" : "null") << "\n";
}

void print_parameters() {
    std::cout << std::boolalpha;
    std::cout << "log_level() = " << runtime_config::log_level() << "\n";
    std::cout << "no_result_code() = " << runtime_config::no_result_code() << "\n";
    std::cout << "report_level() = " << runtime_config::report_level() << "\n";
    std::cout << "test_to_run() = \"" << runtime_config::test_to_run() << "\"\n";
    std::cout << "save_pattern() = " << runtime_config::save_pattern() << "\n";
    std::cout << "show_progress() = " << runtime_config::show_progress() << "\n";
    std::cout << "show_build_info() = " << runtime_config::show_build_info() << "\n";
    std::cout << "catch_sys_errors() = " << runtime_config::catch_sys_errors() << "\n";
    std::cout << "report_format() = " << runtime_config::report_format() << "\n";
    std::cout << "log_format() = " << runtime_config::log_format() << "\n";
    std::cout << "detect_memory_leak() = " << runtime_config::detect_memory_leak() << "\n";
    std::cout << "random_seed() = " << runtime_config::random_seed() << "\n";
}

bool has_argument(int argc, char** argv, char const* word) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], word) == 0)
            return true;
    return false;
}

// A first argument that names a parameter, which must stay, and a second one
// that is read; the empty value still counts as given.
void second_init() {
    char program_slot[] = "--log_level=nothing";
    char level[] = "--log_level=all";
    char report[] = "--report_level=";
    char* argv[] = {program_slot, level, report, nullptr};
    int argc = 3;
    runtime_config::init(&argc, argv);
    std::cout << "-- second init\n";
    std::cout << "argc = " << argc << "\n";
    for (int i = 0; i < argc; ++i)
        std::cout << "argv[" << i << "] = \"" << argv[i] << "\"\n";
    std::cout << "argv[" << argc << "] = " << (argv[argc] ? "not null" : "null") << "\n";
    print_parameters();
}

bool s_fail = false;

void runs() {
    std::cout << "-- test case runs\n";
    if (s_fail)
        framework::assertion_result(false);
}

} // namespace

test_suite* init_unit_test_suite(int argc, char* argv[]) {
    unit_test_log.set_stream(e2e::null_stream());
    results_reporter::set_stream(e2e::null_stream());
    progress_monitor_t::instance().set_stream(e2e::null_stream());

    print_arguments(argc, argv);
    print_parameters();
    if (has_argument(argc, argv, "second_init"))
        second_init();
    s_fail = has_argument(argc, argv, "fail");

    test_suite* master = RAVIX_TEST_SUITE("parameters");
    master->add(RAVIX_TEST_CASE(&runs));
    return master;
}
