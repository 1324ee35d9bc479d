// The parameter table and what is made from it: the warnings about values
// and arguments, and the README's table, which must be the generated one.
#include <ravix/test/impl/parameter_table.hpp>
#include <ravix/test/unit_test_parameters.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace rc = ravix::unit_test::runtime_config;
namespace ud = ravix::unit_test::ut_detail;

namespace {

// Runs the reader on the arguments, with no RAVIX_ variable set, and
// returns what it warned.
std::string warnings_for(std::vector<std::string> args) {
    // Variables set in the surrounding environment would add warnings of their own. They are
    // removed for the whole process and not put back.
    for (ud::parameter_row const& row : ud::parameters())
        unsetenv(row.env_name);
    // The first argument is the program's name by convention, so the arguments under test start at
    // index 1. The insertion must come before any pointer is taken, since it can move the strings.
    args.insert(args.begin(), "module");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    // The closing null pointer is not part of the count: for one argument argc is 2 while argv
    // holds three pointers.
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    std::ostringstream out;
    ud::set_warning_stream(&out);
    rc::init(&argc, argv.data());
    ud::set_warning_stream(nullptr);
    return out.str();
}

} // namespace

TEST(parameter_table, names_every_parameter_once) {
    // insert() reports in its second member whether the name was new, so a repeated name fails at
    // the row that repeats it.
    std::set<std::string> cla_names, env_names;
    for (ud::parameter_row const& row : ud::parameters()) {
        EXPECT_TRUE(cla_names.insert(row.cla_name).second) << row.cla_name;
        EXPECT_TRUE(env_names.insert(row.env_name).second) << row.env_name;
        EXPECT_EQ(std::string(row.cla_name).compare(0, 2, "--"), 0) << row.cla_name;
        EXPECT_EQ(std::string(row.env_name).compare(0, 6, "RAVIX_"), 0) << row.env_name;
        // Null is tested before the first character is read, so a missing text and an empty one
        // both fail here without a null pointer being followed.
        EXPECT_TRUE(row.help && *row.help && row.default_value && *row.default_value);
        // A word parameter has its words; a yes/no one may take further exact words.
        if (row.kind == ud::kind_word) {
            EXPECT_NE(row.words, nullptr) << row.cla_name;
        } else if (row.kind != ud::kind_yes_no) {
            EXPECT_EQ(row.words, nullptr) << row.cla_name;
        }
    }
}

TEST(parameter_warnings, tell_what_an_argument_probably_meant) {
    struct {
        std::vector<std::string> args;
        // The full expected output, where empty means silence. The suggested value is taken from
        // the arguments if possible: "--repeat:3" gives 3, and a bare "--run_test" takes the next
        // argument unless that looks like an option itself, in which case VALUE stands in. Yes/no
        // parameters are suggested with yes.
        char const* warnings;
    } const cases[] = {
        // far from every name: the module's own
        {{"--verbose", "input.txt", "-x", "--seed=3"}, ""},
        {{"--log_levle=all"},
         "Ravix.Test: warning: argument \"--log_levle=all\" is not read; did you mean "
         "--log_level=all?\n"},
        {{"--show_progres=yes"},
         "Ravix.Test: warning: argument \"--show_progres=yes\" is not read; did you mean "
         "--show_progress=yes?\n"},
        {{"--run_test", "x"},
         "Ravix.Test: warning: argument \"--run_test\" is not read; did you mean "
         "--run_test=x?\n"},
        {{"--run_test", "--other"},
         "Ravix.Test: warning: argument \"--run_test\" is not read; did you mean "
         "--run_test=VALUE?\n"},
        {{"--list"},
         "Ravix.Test: warning: argument \"--list\" is not read; did you mean "
         "--list_content=yes?\n"},
        // the longest name wins, so a short name does not claim a longer one
        {{"--repeat_until_failure"},
         "Ravix.Test: warning: argument \"--repeat_until_failure\" is not read; did you mean "
         "--repeat_until_failure=yes?\n"},
        {{"--repeat:3"},
         "Ravix.Test: warning: argument \"--repeat:3\" is not read; did you mean "
         "--repeat=3?\n"},
        {{"--shard=1/2", "--shard=0/2"},
         "Ravix.Test: warning: argument \"--shard=0/2\" is not read: only the first --shard "
         "counts\n"},
        {{"--help", "-h"}, ""},
    };
    for (auto const& c : cases) {
        std::string joined;
        for (std::string const& a : c.args)
            joined += a + " ";
        // Compares everything that was warned, so an additional warning fails a row just as a
        // missing one does.
        EXPECT_EQ(warnings_for(c.args), c.warnings) << joined;
    }
}

TEST(parameter_warnings, tell_how_a_value_was_read) {
    struct {
        char const* arg;
        char const* warning; // empty: the value is taken as written
    } const cases[] = {
        {"--show_progress=true", "\"--show_progress=true\" is read as the default, no; the "
                                 "values are: yes, no\n"},
        {"--catch_system_errors=0", "\"--catch_system_errors=0\" is read as the default, yes; "
                                    "the values are: yes, no\n"},
        {"--color_output=always", "\"--color_output=always\" is read as the default, auto (no "
                                  "when NO_COLOR is set); the values are: auto, yes, no\n"},
        {"--show_progress=yes", ""},
        {"--show_progress=", ""},
        {"--log_level=MESSAGE", ""},
        {"--random=12", ""},
        {"--detect_memory_leak=x", ""},
    };
    for (auto const& c : cases) {
        // The common prefix is added only where a warning is expected. For "--show_progress=" the
        // expectation must be empty, not the bare prefix.
        std::string const expected =
            *c.warning ? std::string("Ravix.Test: warning: ") + c.warning : std::string();
        EXPECT_EQ(warnings_for({c.arg}), expected) << c.arg;
    }
}

TEST(parameter_warnings, name_the_variable_a_value_came_from) {
    // Calls the reader directly, because warnings_for would remove this variable before reading
    // it.
    setenv("RAVIX_TEST_LOG_FORMAT", "json", 1);
    // A writable array, since argv takes pointers to non-const characters.
    char program[] = "module";
    char* argv[] = {program, nullptr};
    int argc = 1;
    std::ostringstream out;
    ud::set_warning_stream(&out);
    rc::init(&argc, argv);
    // The stream is local to this test, so the reader must let go of it before the test ends.
    ud::set_warning_stream(nullptr);
    // Removed before the expectation, so that tests running later in this process do not read it.
    unsetenv("RAVIX_TEST_LOG_FORMAT");
    EXPECT_EQ(out.str(), "Ravix.Test: warning: \"RAVIX_TEST_LOG_FORMAT=json\" is read as the "
                         "default, HRF; the values are: HRF, CLF, XML\n");
}

TEST(run_controls, refuse_a_count_that_is_no_number) {
    // Covers text without digits, a negative number, zero for --repeat, and digits with something
    // after them: "2x" is refused, not read as 2.
    for (char const* arg : {"--max_failures=x", "--repeat=-1", "--repeat=0", "--repeat=2x"})
        EXPECT_THROW(warnings_for({arg}), std::logic_error) << arg;
    // Called for its effect: the accessors below return what this reading of the arguments stored.
    // The warnings are not looked at.
    warnings_for({"--max_failures=3", "--repeat=4"});
    EXPECT_EQ(rc::max_failures(), 3u);
    EXPECT_EQ(rc::repeat(), 4u);
}

// The README's table is written from the parameter table; regenerate it with
// RAVIX_README_UPDATE=1 after changing a row.
TEST(parameter_table, is_the_table_of_the_readme) {
    // Built from a path fixed at compile time, so the test finds the file from any working
    // directory.
    std::string const path = std::string(RAVIX_SOURCE_DIR) + "/README.md";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::stringstream whole;
    whole << in.rdbuf();
    std::string text = whole.str();

    // An array rather than a pointer, because its size is used below to step over the mark.
    char const begin_mark[] =
        "<!-- parameter table: generated, see tests/unit/parameter_table_test.cpp -->\n";
    char const end_mark[] = "<!-- end of parameter table -->\n";
    std::size_t const begin = text.find(begin_mark);
    std::size_t const end = text.find(end_mark);
    // Both marks must exist before going on: the offsets below are computed from these positions
    // and would be meaningless with npos.
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // sizeof counts the terminating NUL, hence the 1 taken off. The body begins right after the
    // line break that ends the mark.
    std::size_t const body = begin + sizeof begin_mark - 1;

    std::ostringstream generated;
    ud::write_parameter_markdown(generated);
    char const* const update = std::getenv("RAVIX_README_UPDATE");
    // An unset variable gives a null pointer, so that is checked before a string is made of it.
    // Only the exact value 1 rewrites the file; anything else compares.
    if (update && std::string(update) == "1") {
        // Replaces only what lies between the marks and keeps the marks themselves, so the next
        // run finds the table again.
        text.replace(body, end - body, generated.str());
        // The temporary stream truncates the file and closes it at the end of the statement. All
        // of the old content is already in text by then.
        std::ofstream(path) << text;
        // An updating run ends here without comparing; the next run without the variable does the
        // comparison.
        return;
    }
    EXPECT_EQ(text.substr(body, end - body), generated.str());
}
