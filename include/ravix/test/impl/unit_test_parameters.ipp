// runtime_config: the framework's parameters, taken from the command line or
// else from the environment, each described once in the parameter table.
#include <ravix/test/unit_test_parameters.hpp>

#include <ravix/test/impl/parameter_table.hpp>
#include <ravix/test/impl/unit_test_parameters_internal.hpp>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ravix {

char const* bad_lexical_cast::what() const noexcept {
    return "bad lexical cast: source type value could not be interpreted as target";
}

namespace unit_test {

namespace {

// Zero, false or empty until init runs.
log_level s_log_level;
bool s_no_result_code;
report_level s_report_level;
const_string s_tests_to_run; // points into argv or the environment, never copied
bool s_save_pattern;
bool s_show_build_info;
bool s_show_progress;
bool s_catch_sys_errors;
output_format s_report_format;
output_format s_log_format;
long s_detect_mem_leaks;
unsigned s_random_seed;
bool s_list_content;
bool s_list_for_ctest;
bool s_list_labels;
const_string s_junit_file; // points into argv or the environment
const_string s_shard;
unsigned s_max_failures;
unsigned s_repeat;
bool s_repeat_until_failure;
runtime_config::color_choice s_color_output;
bool s_help;
int s_dependency_skip_code;

using ut_detail::parameter_row;
using ut_detail::parameter_word;

bool is_word(const_string value, char const* word) { return value == const_string(word); }

int word_value(parameter_row const& row, const_string value, int invalid) {
    parameter_word const* found = ut_detail::find_word(row, value);
    return found ? found->value : invalid;
}

// The counts of the run controls: a value that is not a number would make a
// run that looks right but is not the one asked for, so it stops the module.
unsigned count_of(parameter_row const& row, const_string value) {
    if (value.is_empty())
        return 0;
    try {
        return ut_detail::interpret_unsigned(value);
    } catch (bad_lexical_cast const&) {
        throw std::logic_error(std::string("invalid value of ") + row.cla_name + ": \"" +
                               std::string(value.begin(), value.end()) +
                               "\" is not a whole number");
    }
}

parameter_word const s_log_level_words[] = {
    {"all", log_success},
    {"success", log_success},
    {"test_suite", log_test_suite},
    {"message", log_message},
    {"warning", log_warning},
    {"error", log_error},
    {"cpp_exception", log_cpp_exception},
    {"system_error", log_system_error},
    {"fatal_error", log_fatal_error},
    {"nothing", log_nothing},
    {nullptr, 0},
};
parameter_word const s_report_level_words[] = {
    {"confirm", report_confirm},
    {"short", report_short},
    {"detailed", report_detailed},
    {"no", report_none},
    {nullptr, 0},
};
parameter_word const s_format_words[] = {
    {"HRF", output_hrf},
    {"CLF", output_hrf},
    {"XML", output_xml},
    {nullptr, 0},
};
// Taken exactly as written, as yes and no are.
parameter_word const s_list_content_words[] = {
    {"yes", 1}, {"no", 0}, {"ctest", 2}, {"labels", 3}, {nullptr, 0},
};
parameter_word const s_color_words[] = {
    {"auto", runtime_config::color_auto},
    {"yes", runtime_config::color_yes},
    {"no", runtime_config::color_no},
    {nullptr, 0},
};

// In the order they are read: a malformed seed stops the reading there, so
// the parameters before it keep their new values and those after it their
// old ones.
parameter_row const s_parameter_rows[] = {
    {"RAVIX_TEST_RESULT_CODE", "--result_code", ut_detail::kind_yes_no, nullptr, "yes, no", "yes",
     "no: always exit with 0", nullptr,
     [](parameter_row const&, const_string v) { s_no_result_code = is_word(v, "no"); }},
    {"RAVIX_TEST_SAVE_PATTERN", "--save_pattern", ut_detail::kind_yes_no, nullptr, "yes, no", "no",
     "yes: output test streams record their pattern files", nullptr,
     [](parameter_row const&, const_string v) { s_save_pattern = is_word(v, "yes"); }},
    {"RAVIX_TEST_BUILD_INFO", "--build_info", ut_detail::kind_yes_no, nullptr, "yes, no", "no",
     "yes: platform, compiler and library versions in the log", nullptr,
     [](parameter_row const&, const_string v) { s_show_build_info = is_word(v, "yes"); }},
    {"RAVIX_TEST_SHOW_PROGRESS", "--show_progress", ut_detail::kind_yes_no, nullptr, "yes, no",
     "no", "yes: a progress bar on standard output", nullptr,
     [](parameter_row const&, const_string v) { s_show_progress = is_word(v, "yes"); }},
    {"RAVIX_TEST_CATCH_SYSTEM_ERRORS", "--catch_system_errors", ut_detail::kind_yes_no, nullptr,
     "yes, no", "yes", "no: leave fault signals alone", nullptr,
     [](parameter_row const&, const_string v) { s_catch_sys_errors = !is_word(v, "no"); }},
    {"RAVIX_TESTS_TO_RUN", "--run_test", ut_detail::kind_text, nullptr,
     "paths of suites and test cases, with *, ! and @labels", "every test case",
     "which test units run", "TESTBRIDGE_TEST_ONLY",
     [](parameter_row const&, const_string v) {
         s_tests_to_run = v.is_empty() ? const_string(std::getenv("TESTBRIDGE_TEST_ONLY")) : v;
     }},
    {"RAVIX_TEST_RANDOM", "--random", ut_detail::kind_number, nullptr, "0, 1 or a seed", "0",
     "0: declared order; 1: shuffled with a seed from the clock; else shuffled with that seed",
     nullptr,
     [](parameter_row const&, const_string v) {
         s_random_seed = v.is_empty() ? 0u : ut_detail::interpret_unsigned(v);
     }},
    {"RAVIX_TEST_LOG_LEVEL", "--log_level", ut_detail::kind_word, s_log_level_words, nullptr,
     "error", "the least level of the log entries written", nullptr,
     [](parameter_row const& row, const_string v) {
         s_log_level = static_cast<log_level>(word_value(row, v, log_invalid));
     }},
    {"RAVIX_TEST_REPORT_LEVEL", "--report_level", ut_detail::kind_word, s_report_level_words,
     nullptr, "confirm", "how much the final report tells", nullptr,
     [](parameter_row const& row, const_string v) {
         s_report_level = static_cast<report_level>(word_value(row, v, report_invalid));
     }},
    {"RAVIX_TEST_REPORT_FORMAT", "--report_format", ut_detail::kind_word, s_format_words, nullptr,
     "HRF", "the format of the final report", nullptr,
     [](parameter_row const& row, const_string v) {
         s_report_format = static_cast<output_format>(word_value(row, v, output_hrf));
     }},
    {"RAVIX_TEST_LOG_FORMAT", "--log_format", ut_detail::kind_word, s_format_words, nullptr, "HRF",
     "the format of the log", nullptr,
     [](parameter_row const& row, const_string v) {
         s_log_format = static_cast<output_format>(word_value(row, v, output_hrf));
     }},
    // After the two single formats, so that it overrides both.
    {"RAVIX_TEST_OUTPUT_FORMAT", "--output_format", ut_detail::kind_word, s_format_words, nullptr,
     "HRF", "the format of both the log and the report", nullptr,
     [](parameter_row const& row, const_string v) {
         if (!v.is_empty())
             s_report_format = s_log_format =
                 static_cast<output_format>(word_value(row, v, output_hrf));
     }},
    {"RAVIX_TEST_DETECT_MEMORY_LEAK", "--detect_memory_leak", ut_detail::kind_number, nullptr,
     "a number", "1", "for a leak detector where one exists", nullptr,
     [](parameter_row const&, const_string v) {
         s_detect_mem_leaks = v.is_empty() ? 1 : ut_detail::interpret_long(v);
     }},
    {"RAVIX_TEST_LIST_CONTENT", "--list_content", ut_detail::kind_yes_no, s_list_content_words,
     nullptr, "no",
     "yes: print the path of every test case, one a line, and run nothing; labels: the same, "
     "with each test case's labels; ctest: the listing CTest discovery reads",
     nullptr,
     [](parameter_row const&, const_string v) {
         s_list_for_ctest = is_word(v, "ctest");
         s_list_labels = is_word(v, "labels");
         s_list_content = is_word(v, "yes") || s_list_for_ctest || s_list_labels;
     }},
    // Distributed runners name their files and shards in variables of their
    // own; the library's parameters come first.
    {"RAVIX_TEST_JUNIT_FILE", "--junit_file", ut_detail::kind_text, nullptr, "a path", "none",
     "also write JUnit XML there", "XML_OUTPUT_FILE",
     [](parameter_row const&, const_string v) {
         s_junit_file = v.is_empty() ? const_string(std::getenv("XML_OUTPUT_FILE")) : v;
     }},
    {"RAVIX_TEST_SHARD", "--shard", ut_detail::kind_text, nullptr, "INDEX/TOTAL", "all",
     "run only this share of the test cases", "TEST_SHARD_INDEX and TEST_TOTAL_SHARDS",
     [](parameter_row const&, const_string v) { s_shard = v; }},
    {"RAVIX_TEST_DEPENDENCY_SKIP_CODE", "--dependency_skip_code", ut_detail::kind_number, nullptr,
     "a number from 1 to 255", "none",
     "the exit code of a run whose every chosen test case was skipped for a failed dependency "
     "it brought along",
     nullptr,
     [](parameter_row const&, const_string v) {
         s_dependency_skip_code = 0;
         if (v.is_empty())
             return;
         unsigned code = 0;
         try {
             code = ut_detail::interpret_unsigned(v);
         } catch (bad_lexical_cast const&) {
         }
         if (code == 0 || code > 255)
             throw std::logic_error("invalid dependency skip code \"" +
                                    std::string(v.begin(), v.end()) + "\": a number from 1 to 255");
         s_dependency_skip_code = static_cast<int>(code);
     }},
    {"RAVIX_TEST_MAX_FAILURES", "--max_failures", ut_detail::kind_number, nullptr, "a number",
     "0 (no limit)", "end the run after this many failed test cases; the rest are skipped", nullptr,
     [](parameter_row const& row, const_string v) { s_max_failures = count_of(row, v); }},
    {"RAVIX_TEST_REPEAT", "--repeat", ut_detail::kind_number, nullptr, "a number from 1", "1",
     "run the tests this many times; the report covers every run", nullptr,
     [](parameter_row const& row, const_string v) {
         s_repeat = count_of(row, v);
         if (!v.is_empty() && s_repeat == 0)
             throw std::logic_error("invalid value of --repeat: \"0\" (the tests run at least "
                                    "once)");
     }},
    {"RAVIX_TEST_REPEAT_UNTIL_FAILURE", "--repeat_until_failure", ut_detail::kind_yes_no, nullptr,
     "yes, no", "no", "yes: repeat until a run fails (at most --repeat times, when given)", nullptr,
     [](parameter_row const&, const_string v) { s_repeat_until_failure = is_word(v, "yes"); }},
    {"RAVIX_TEST_COLOR_OUTPUT", "--color_output", ut_detail::kind_word, s_color_words, nullptr,
     "auto (no when NO_COLOR is set)",
     "colour errors, warnings and the report's verdict; auto: only on a terminal", nullptr,
     [](parameter_row const& row, const_string v) {
         // The parameter, when given, wins over NO_COLOR, which alone means no.
         char const* const no_color = std::getenv("NO_COLOR");
         if (v.is_empty() && no_color && *no_color)
             s_color_output = runtime_config::color_no;
         else
             s_color_output = static_cast<runtime_config::color_choice>(
                 word_value(row, v, runtime_config::color_auto));
     }},
};

// True when arg is the name followed by "=". Stops at arg's terminator, which
// no character of the name equals, so it never reads past a short argument.
bool names_parameter(char const* arg, char const* name) {
    for (; *name; ++name)
        if (*arg++ != *name)
            return false;
    return *arg == '=';
}

struct parameter_value {
    const_string text;
    bool from_command_line;
};

// The value of a parameter: from the first "--name=value" argument, which is
// taken out of argv, or else from the environment. Index 0, the program
// name, is never looked at.
parameter_value retrieve_framework_parameter(parameter_row const& row, int* argc, char** argv) {
    if (argc && *argc > 1) {
        std::size_t const name_size = std::strlen(row.cla_name);
        for (int i = 1; i < *argc; ++i) {
            if (!names_parameter(argv[i], row.cla_name))
                continue;
            const_string const value(argv[i] + name_size + 1);
            // Moves the terminating null pointer down with the rest.
            for (int k = i; k < *argc; ++k)
                argv[k] = argv[k + 1];
            --*argc;
            return {value, true};
        }
    }
    return {const_string(std::getenv(row.env_name)), false};
}

bool asks_for_help(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

} // namespace

namespace ut_detail {

parameter_rows parameters() {
    return {s_parameter_rows, sizeof s_parameter_rows / sizeof s_parameter_rows[0]};
}

long interpret_long(const_string text) {
    char const* it = text.begin();
    bool const negative = it != text.end() && *it == '-';
    if (negative)
        ++it;

    // The magnitude is gathered unsigned, where that of LONG_MIN fits too,
    // and held at the limit instead of overflowing.
    unsigned long const limit = static_cast<unsigned long>(LONG_MAX) + (negative ? 1u : 0u);
    unsigned long magnitude = 0;
    for (; it != text.end() && *it >= '0' && *it <= '9'; ++it) {
        unsigned long const digit = static_cast<unsigned long>(*it - '0');
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }

    if (!negative || magnitude == 0)
        return static_cast<long>(magnitude);
    return -static_cast<long>(magnitude - 1) - 1;
}

unsigned interpret_unsigned(const_string text) {
    // Stream extraction would take "-1" for the largest unsigned value.
    if (text.is_empty() || text[0] == '-')
        throw bad_lexical_cast();

    std::istringstream source(std::string(text.begin(), text.end()));
    source.imbue(std::locale::classic());
    source.unsetf(std::ios_base::skipws);
    unsigned value = 0;
    source >> value;
    if (source.fail() || source.get() != std::istringstream::traits_type::eof())
        throw bad_lexical_cast();
    return value;
}

} // namespace ut_detail

namespace runtime_config {

void init(int* argc, char** argv) {
    s_help = argc && asks_for_help(*argc, argv);
    for (ut_detail::parameter_row const& row : ut_detail::parameters()) {
        parameter_value const value = retrieve_framework_parameter(row, argc, argv);
        ut_detail::warn_about_value(row, value.text, value.from_command_line);
        row.store(row, value.text);
    }
    if (argc)
        ut_detail::warn_about_arguments(*argc, argv);
}

unit_test::log_level log_level() { return s_log_level; }
bool no_result_code() { return s_no_result_code; }
unit_test::report_level report_level() { return s_report_level; }
const_string test_to_run() { return s_tests_to_run; }
bool save_pattern() { return s_save_pattern; }
bool show_progress() { return s_show_progress; }
bool show_build_info() { return s_show_build_info; }
bool catch_sys_errors() { return s_catch_sys_errors; }
output_format report_format() { return s_report_format; }
output_format log_format() { return s_log_format; }
long detect_memory_leak() { return s_detect_mem_leaks; }
unsigned random_seed() { return s_random_seed; }
bool list_content() { return s_list_content; }
bool list_content_for_ctest() { return s_list_for_ctest; }
bool list_content_with_labels() { return s_list_labels; }
const_string junit_file() { return s_junit_file; }
const_string shard() { return s_shard; }
unsigned max_failures() { return s_max_failures; }
unsigned repeat() { return s_repeat; }
bool repeat_until_failure() { return s_repeat_until_failure; }
color_choice color_output() { return s_color_output; }
bool help() { return s_help; }
int dependency_skip_code() { return s_dependency_skip_code; }

} // namespace runtime_config
} // namespace unit_test
} // namespace ravix
