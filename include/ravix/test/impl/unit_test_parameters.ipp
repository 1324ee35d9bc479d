// runtime_config: the framework's parameters, taken from the command line or
// else from the environment, with the tables that translate their words.
#include <ravix/test/unit_test_parameters.hpp>

#include <ravix/test/fixed_mapping.hpp>
#include <ravix/test/impl/unit_test_parameters_internal.hpp>

#include <climits>
#include <cstdlib>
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
const_string s_junit_file; // points into argv or the environment
const_string s_shard;
int s_dependency_skip_code;

// The environment variable names; each parameter is known by this name
// inside the reader.
namespace env {
char const result_code[] = "RAVIX_TEST_RESULT_CODE";
char const save_pattern[] = "RAVIX_TEST_SAVE_PATTERN";
char const build_info[] = "RAVIX_TEST_BUILD_INFO";
char const show_progress[] = "RAVIX_TEST_SHOW_PROGRESS";
char const catch_system_errors[] = "RAVIX_TEST_CATCH_SYSTEM_ERRORS";
char const tests_to_run[] = "RAVIX_TESTS_TO_RUN";
char const random[] = "RAVIX_TEST_RANDOM";
char const log_level[] = "RAVIX_TEST_LOG_LEVEL";
char const report_level[] = "RAVIX_TEST_REPORT_LEVEL";
char const report_format[] = "RAVIX_TEST_REPORT_FORMAT";
char const log_format[] = "RAVIX_TEST_LOG_FORMAT";
char const output_format[] = "RAVIX_TEST_OUTPUT_FORMAT";
char const detect_memory_leak[] = "RAVIX_TEST_DETECT_MEMORY_LEAK";
char const list_content[] = "RAVIX_TEST_LIST_CONTENT";
char const junit_file[] = "RAVIX_TEST_JUNIT_FILE";
char const shard[] = "RAVIX_TEST_SHARD";
char const dependency_skip_code[] = "RAVIX_TEST_DEPENDENCY_SKIP_CODE";
} // namespace env

typedef fixed_mapping<const_string, const_string> parameter_name_table;

// Environment variable name to command-line name; names match exactly.
parameter_name_table const& s_parameter_names_impl() {
    static parameter_name_table const the_table(
        {
            {env::log_level, "--log_level"},
            {env::result_code, "--result_code"},
            {env::report_level, "--report_level"},
            {env::tests_to_run, "--run_test"},
            {env::save_pattern, "--save_pattern"},
            {env::build_info, "--build_info"},
            {env::show_progress, "--show_progress"},
            {env::catch_system_errors, "--catch_system_errors"},
            {env::report_format, "--report_format"},
            {env::log_format, "--log_format"},
            {env::output_format, "--output_format"},
            {env::detect_memory_leak, "--detect_memory_leak"},
            {env::random, "--random"},
            {env::list_content, "--list_content"},
            {env::junit_file, "--junit_file"},
            {env::shard, "--shard"},
            {env::dependency_skip_code, "--dependency_skip_code"},
        },
        const_string());
    return the_table;
}

// True when arg is the name followed by "=". Stops at arg's terminator, which
// no character of the name equals, so it never reads past a short argument.
bool names_parameter(char const* arg, const_string name) {
    for (char const c : name)
        if (*arg++ != c)
            return false;
    return *arg == '=';
}

// The value of a parameter: from the first "--name=value" argument, which is
// taken out of argv, or else from the environment. Index 0, the program
// name, is never looked at.
const_string retrieve_framework_parameter(const_string parameter_name, int* argc, char** argv) {
    const_string const cla_name = s_parameter_names_impl()[parameter_name];

    if (!cla_name.is_empty() && argc && *argc > 1) {
        for (int i = 1; i < *argc; ++i) {
            if (!names_parameter(argv[i], cla_name))
                continue;
            const_string const value(argv[i] + cla_name.size() + 1);
            // Moves the terminating null pointer down with the rest.
            for (int k = i; k < *argc; ++k)
                argv[k] = argv[k + 1];
            --*argc;
            return value;
        }
    }

    return const_string(
        std::getenv(std::string(parameter_name.begin(), parameter_name.end()).c_str()));
}

bool is_word(const_string value, char const* word) { return value == const_string(word); }

} // namespace

namespace runtime_config {

namespace ut_detail {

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

void init(int* argc, char** argv) {
    typedef case_ins_less<char const> any_case;
    fixed_mapping<const_string, unit_test::log_level, any_case> const log_levels(
        {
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
        },
        log_invalid);
    fixed_mapping<const_string, unit_test::report_level, any_case> const report_levels(
        {
            {"confirm", report_confirm},
            {"short", report_short},
            {"detailed", report_detailed},
            {"no", report_none},
        },
        report_invalid);
    fixed_mapping<const_string, unit_test::output_format, any_case> const formats(
        {
            {"HRF", output_hrf},
            {"CLF", output_hrf},
            {"XML", output_xml},
        },
        output_hrf);

    s_no_result_code = is_word(retrieve_framework_parameter(env::result_code, argc, argv), "no");
    s_save_pattern = is_word(retrieve_framework_parameter(env::save_pattern, argc, argv), "yes");
    s_show_build_info = is_word(retrieve_framework_parameter(env::build_info, argc, argv), "yes");
    s_show_progress = is_word(retrieve_framework_parameter(env::show_progress, argc, argv), "yes");
    s_catch_sys_errors =
        !is_word(retrieve_framework_parameter(env::catch_system_errors, argc, argv), "no");
    s_tests_to_run = retrieve_framework_parameter(env::tests_to_run, argc, argv);

    const_string const random = retrieve_framework_parameter(env::random, argc, argv);
    s_random_seed = random.is_empty() ? 0u : ut_detail::interpret_unsigned(random);

    s_log_level = log_levels[retrieve_framework_parameter(env::log_level, argc, argv)];
    s_report_level = report_levels[retrieve_framework_parameter(env::report_level, argc, argv)];
    s_report_format = formats[retrieve_framework_parameter(env::report_format, argc, argv)];
    s_log_format = formats[retrieve_framework_parameter(env::log_format, argc, argv)];

    // Read after the two single formats so that it overrides both.
    const_string const output = retrieve_framework_parameter(env::output_format, argc, argv);
    if (!output.is_empty())
        s_report_format = s_log_format = formats[output];

    const_string const leaks = retrieve_framework_parameter(env::detect_memory_leak, argc, argv);
    s_detect_mem_leaks = leaks.is_empty() ? 1 : ut_detail::interpret_long(leaks);

    const_string const listing = retrieve_framework_parameter(env::list_content, argc, argv);
    s_list_for_ctest = is_word(listing, "ctest");
    s_list_content = is_word(listing, "yes") || s_list_for_ctest;

    // Distributed runners name their files and shards in variables of their
    // own; the library's parameters come first.
    s_junit_file = retrieve_framework_parameter(env::junit_file, argc, argv);
    if (s_junit_file.is_empty())
        s_junit_file = const_string(std::getenv("XML_OUTPUT_FILE"));
    if (s_tests_to_run.is_empty())
        s_tests_to_run = const_string(std::getenv("TESTBRIDGE_TEST_ONLY"));
    s_shard = retrieve_framework_parameter(env::shard, argc, argv);

    const_string const skip_code =
        retrieve_framework_parameter(env::dependency_skip_code, argc, argv);
    s_dependency_skip_code = 0;
    if (!skip_code.is_empty()) {
        unsigned code = 0;
        try {
            code = ut_detail::interpret_unsigned(skip_code);
        } catch (bad_lexical_cast const&) {
        }
        if (code == 0 || code > 255)
            throw std::logic_error("invalid dependency skip code \"" +
                                   std::string(skip_code.begin(), skip_code.end()) +
                                   "\": a number from 1 to 255");
        s_dependency_skip_code = static_cast<int>(code);
    }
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
const_string junit_file() { return s_junit_file; }
const_string shard() { return s_shard; }
int dependency_skip_code() { return s_dependency_skip_code; }

} // namespace runtime_config
} // namespace unit_test
} // namespace ravix
