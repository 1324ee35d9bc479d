// The process entry point: prepares the framework, runs the master test
// suite, prints the report and returns the result code.
#include <ravix/test/framework.hpp>
#include <ravix/test/impl/framework_internal.hpp>
#include <ravix/test/impl/parameter_table.hpp>
#include <ravix/test/impl/run_control.hpp>
#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/results_reporter.hpp>
#include <ravix/test/unit_test_parameters.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace {

// The file TEST_PREMATURE_EXIT_FILE names exists while the module runs and
// is gone after any return from main, so a runner tells a crash (or a call
// of exit) from a finished run, failed or not.
class premature_exit_marker {
public:
    premature_exit_marker() : m_path(std::getenv("TEST_PREMATURE_EXIT_FILE")) {
        if (m_path && !*m_path)
            m_path = nullptr;
        if (!m_path)
            return;
        if (std::FILE* f = std::fopen(m_path, "w"))
            std::fclose(f);
        else
            std::cerr << "Ravix.Test: cannot create the premature exit file \"" << m_path << "\""
                      << std::endl;
    }
    ~premature_exit_marker() {
        if (m_path)
            std::remove(m_path);
    }

    premature_exit_marker(premature_exit_marker const&) = delete;
    premature_exit_marker& operator=(premature_exit_marker const&) = delete;

private:
    char const* m_path;
};

int run_test_module(int argc, char* argv[]) {
    using namespace ravix::unit_test;

    framework::init(argc, argv);
    if (runtime_config::help()) {
        runtime_config::ut_detail::write_help(std::cout, argc > 0 ? argv[0] : nullptr);
        return 0;
    }
    if (runtime_config::list_content()) {
        ravix::unit_test::ut_detail::list_test_cases(std::cout, framework::master_test_suite());
        return 0;
    }
    framework::run(invalid_unit_id, true);
    results_reporter::make_report(report_invalid, invalid_unit_id);
    ravix::unit_test::ut_detail::write_run_notes(std::cerr);

    if (runtime_config::no_result_code())
        return 0;
    int const code = ravix::unit_test::ut_detail::run_result_code(
        results_collector.results(framework::master_test_suite().id).result_code());
    // A check that failed before any test case ran belongs to no record;
    // it must still keep the run from passing.
    if (code == 0 && framework::ut_detail::assertions_failed_outside_test_cases() != 0)
        return 201;
    return code;
}

} // namespace

int main(int argc, char* argv[]) {
    premature_exit_marker const marker;
    try {
        return run_test_module(argc, argv);
    } catch (std::logic_error const& ex) {
        std::cerr << "Ravix.Test internal framework error: " << ex.what() << std::endl;
    } catch (...) {
        std::cerr << "Ravix.Test internal framework error: unknown reason" << std::endl;
    }
    return 200;
}
