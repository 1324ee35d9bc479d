// The process entry point: prepares the framework, runs the master test
// suite, prints the report and returns the result code.
#include <ravix/test/export.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/impl/framework_internal.hpp>
#include <ravix/test/impl/output_path.hpp>
#include <ravix/test/impl/parameter_table.hpp>
#include <ravix/test/impl/run_control.hpp>
#include <ravix/test/impl/run_signals.hpp>
#include <ravix/test/impl/test_listing.hpp>
#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/results_reporter.hpp>
#include <ravix/test/unit_test_parameters.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The file TEST_PREMATURE_EXIT_FILE names exists while the module runs and
// is gone after any return from main, so a runner tells a crash (or a call
// of exit) from a finished run, failed or not. Only a regular file this
// process made, or found there (the runner's own marker), is ever removed.
class premature_exit_marker {
public:
    premature_exit_marker() : m_path(std::getenv("TEST_PREMATURE_EXIT_FILE")) {
        using namespace ravix::unit_test::ut_detail;
        if (!m_path || !*m_path)
            return;
        switch (kind_of_path(m_path)) {
        case path_kind::regular:
            m_identity = identity_of_path(m_path);
            return;
        case path_kind::missing: {
            int const fd =
                ::open(m_path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd >= 0) {
                m_identity = identity_of_descriptor(fd);
                ::close(fd);
                return;
            }
            break;
        }
        case path_kind::directory:
        case path_kind::other:
            std::cerr << "Ravix.Test: warning: the premature exit file \"" << m_path
                      << "\" is not a regular file; it is left as it is" << std::endl;
            return;
        }
        std::cerr << "Ravix.Test: warning: cannot create the premature exit file \"" << m_path
                  << "\"" << std::endl;
    }
    ~premature_exit_marker() {
        if (m_path)
            ravix::unit_test::ut_detail::remove_if_same_regular_file(m_path, m_identity);
    }

    premature_exit_marker(premature_exit_marker const&) = delete;
    premature_exit_marker& operator=(premature_exit_marker const&) = delete;

private:
    char const* m_path;
    ravix::unit_test::ut_detail::file_identity m_identity;
};

// Counts the test cases the filter chose, and those of them skipped (on
// their own or with a skipped suite).
void count_chosen(ravix::unit_test::test_suite const& suite, bool suite_skipped,
                  unsigned long& chosen, unsigned long& skipped) {
    using namespace ravix::unit_test;
    for (unsigned long child : suite.children) {
        test_unit const& tu = framework::get(child, unit_type_any);
        bool const unit_skipped = suite_skipped || results_collector.results(tu.id).skipped;
        if (tu.type == unit_type_suite) {
            count_chosen(static_cast<test_suite const&>(tu), unit_skipped, chosen, skipped);
        } else if (!ut_detail::brought_along(tu.id)) {
            ++chosen;
            skipped += unit_skipped ? 1 : 0;
        }
    }
}

// A run whose every chosen test case was skipped for a dependency that came
// along and did not pass: the dependency's own run reports that failure.
bool only_dependants_skipped() {
    using namespace ravix::unit_test;
    unsigned long chosen = 0, skipped = 0;
    count_chosen(framework::master_test_suite(), false, chosen, skipped);
    return chosen != 0 && skipped == chosen;
}

int run_test_module(int argc, char* argv[]) {
    using namespace ravix::unit_test;

    framework::init(argc, argv);
    if (runtime_config::help()) {
        ut_detail::write_help(std::cout, argc > 0 ? argv[0] : nullptr);
        return 0;
    }
    if (runtime_config::list_content()) {
        if (runtime_config::list_content_for_ctest())
            ut_detail::list_test_cases_for_ctest(std::cout, framework::master_test_suite());
        else
            ut_detail::list_test_cases(std::cout, framework::master_test_suite());
        return 0;
    }
    framework::run(invalid_unit_id, true);
    ut_detail::make_final_report();
    ut_detail::end_by_recorded_signal();

    if (runtime_config::no_result_code())
        return 0;
    if (runtime_config::dependency_skip_code() != 0 && only_dependants_skipped())
        return runtime_config::dependency_skip_code();
    int const code = ravix::unit_test::ut_detail::run_result_code(
        results_collector.results(framework::master_test_suite().id).result_code());
    // A check that failed before any test case ran belongs to no record;
    // it must still keep the run from passing.
    if (code == 0 && ut_detail::assertions_failed_outside_test_cases() != 0)
        return 201;
    return code;
}

} // namespace

// Exported: a test module takes its main from the library.
RAVIX_TEST_API int main(int argc, char* argv[]) {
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
