// Fuzz target of the parameter reader: arbitrary argument vectors and
// RAVIX_ environment values. The reader must not crash, must take out
// exactly the arguments it used, keep the others in order, and leave argv
// terminated; only a malformed random seed may throw.
#include <ravix/test/unit_test_parameters.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

char const* const s_variables[] = {"RAVIX_TEST_RESULT_CODE",
                                   "RAVIX_TEST_SAVE_PATTERN",
                                   "RAVIX_TEST_BUILD_INFO",
                                   "RAVIX_TEST_SHOW_PROGRESS",
                                   "RAVIX_TEST_CATCH_SYSTEM_ERRORS",
                                   "RAVIX_TESTS_TO_RUN",
                                   "RAVIX_TEST_RANDOM",
                                   "RAVIX_TEST_LOG_LEVEL",
                                   "RAVIX_TEST_REPORT_LEVEL",
                                   "RAVIX_TEST_REPORT_FORMAT",
                                   "RAVIX_TEST_LOG_FORMAT",
                                   "RAVIX_TEST_OUTPUT_FORMAT",
                                   "RAVIX_TEST_DETECT_MEMORY_LEAK"};
std::size_t const s_variable_count = sizeof s_variables / sizeof s_variables[0];

char const* const s_names[] = {
    "--result_code",         "--save_pattern",  "--build_info", "--show_progress",
    "--catch_system_errors", "--run_test",      "--random",     "--log_level",
    "--report_level",        "--report_format", "--log_format", "--output_format",
    "--detect_memory_leak"};

bool names_a_parameter(std::string const& arg) {
    for (char const* name : s_names) {
        std::string const prefix = std::string(name) + "=";
        if (arg.compare(0, prefix.size(), prefix) == 0)
            return true;
    }
    return false;
}

// The input is a list of NUL-separated pieces. A piece that starts with '$'
// sets the environment variable chosen by its next byte to the rest; a piece
// that starts with '#' names a parameter (by its next byte) and gives the
// rest as its value, so that recognised arguments are common; any other
// piece is an argument as it stands.
void split(uint8_t const* data, std::size_t size, std::vector<std::string>& args) {
    std::string piece;
    auto take = [&]() {
        if (piece.size() >= 2 && piece[0] == '$') {
            std::size_t const k = static_cast<unsigned char>(piece[1]) % s_variable_count;
            setenv(s_variables[k], piece.c_str() + 2, 1);
        } else if (piece.size() >= 2 && piece[0] == '#') {
            std::size_t const k = static_cast<unsigned char>(piece[1]) % s_variable_count;
            args.push_back(std::string(s_names[k]) + "=" + piece.substr(2));
        } else {
            args.push_back(piece);
        }
        piece.clear();
    };
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            take();
        else
            piece += static_cast<char>(data[i]);
    }
    take();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, std::size_t size) {
    for (char const* variable : s_variables)
        unsetenv(variable);

    std::vector<std::string> args{"module"};
    split(data, size, args);

    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());

    try {
        ravix::unit_test::runtime_config::init(&argc, argv.data());
    } catch (ravix::bad_lexical_cast const&) {
        // a malformed seed: the only failure the reader reports
    }

    // What stays is every argument that is not the first of its parameter,
    // in its order; the removed ones are parameters.
    if (argc < 1 || argc > static_cast<int>(args.size()) || argv[argc] != nullptr)
        std::abort();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < args.size() && kept < static_cast<std::size_t>(argc); ++i) {
        if (argv[kept] == &args[i][0])
            ++kept;
        else if (!names_a_parameter(args[i]))
            std::abort();
    }
    if (kept != static_cast<std::size_t>(argc))
        std::abort();

    // The values read must be usable whatever the input was.
    int const level = ravix::unit_test::runtime_config::log_level();
    if (level < ravix::unit_test::log_invalid || level > ravix::unit_test::log_nothing)
        std::abort();
    ravix::unit_test::const_string const run = ravix::unit_test::runtime_config::test_to_run();
    for (char c : run)
        (void)c;
    return 0;
}
