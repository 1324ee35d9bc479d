// Fuzz target of the parameter reader: arbitrary argument vectors and
// RAVIX_ environment values. The reader must not crash, must take out
// exactly the arguments it used, keep the others in order, and leave argv
// terminated; only a malformed random seed or run control may throw.
#include <ravix/test/impl/parameter_table.hpp>
#include <ravix/test/unit_test_parameters.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ravix::unit_test::ut_detail::parameter_row;
using ravix::unit_test::ut_detail::parameters;

// Every row of the parameter table, so a new parameter is fuzzed as soon as
// it exists.
parameter_row const& row_of(unsigned char selector) {
    return parameters().first[selector % parameters().count];
}

bool names_a_parameter(std::string const& arg) {
    for (parameter_row const& row : parameters()) {
        std::string const prefix = std::string(row.cla_name) + "=";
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
            setenv(row_of(static_cast<unsigned char>(piece[1])).env_name, piece.c_str() + 2, 1);
        } else if (piece.size() >= 2 && piece[0] == '#') {
            args.push_back(std::string(row_of(static_cast<unsigned char>(piece[1])).cla_name) +
                           "=" + piece.substr(2));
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
    for (parameter_row const& row : parameters())
        unsetenv(row.env_name);

    std::vector<std::string> args{"module"};
    split(data, size, args);

    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());

    // The warnings are made, but kept off the fuzzer's own output.
    static std::ostringstream warnings;
    warnings.str(std::string());
    ravix::unit_test::ut_detail::set_warning_stream(&warnings);
    try {
        ravix::unit_test::runtime_config::init(&argc, argv.data());
    } catch (ravix::bad_lexical_cast const&) {
        // a malformed seed
    } catch (std::logic_error const&) {
        // a run control that is no number; the only other failure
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
