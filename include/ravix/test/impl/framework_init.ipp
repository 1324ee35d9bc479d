// framework::init: wires every service of a run (parameters, log, report,
// observers, JUnit file, sharding, the dependency check) before the test module builds its tree.
#include <ravix/test/framework.hpp>

#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/impl/framework_internal.hpp>
#include <ravix/test/output/junit_writer.hpp>
#include <ravix/test/impl/test_dependencies.hpp>
#include <ravix/test/impl/test_sharding.hpp>
#include <ravix/test/progress_monitor.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/results_reporter.hpp>
#include <ravix/test/unit_test_log.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <stdexcept>

namespace ravix {
namespace unit_test {
namespace framework {

void init(int argc, char* argv[]) {
    runtime_config::init(&argc, argv);
    // main prints the parameters; nothing of the module may run.
    if (runtime_config::help())
        return;

    unit_test_log.set_threshold_level(runtime_config::log_level());
    unit_test_log.set_format(runtime_config::log_format());

    results_reporter::set_level(runtime_config::report_level());
    results_reporter::set_format(runtime_config::report_format());

    // The collector comes first, so a test case's counts are settled before
    // the log writes its end.
    register_observer(results_collector);
    register_observer(unit_test_log);
    if (runtime_config::show_progress())
        register_observer(progress_monitor);
    // Last, so that a test case's verdict is settled when it is written.
    if (!runtime_config::junit_file().is_empty() && !runtime_config::list_content())
        unit_test::ut_detail::start_junit_writer(runtime_config::junit_file());

    if (runtime_config::detect_memory_leak() > 0)
        ravix::detect_memory_leak(runtime_config::detect_memory_leak());

    test_suite* master = init_unit_test_suite(argc, argv);
    if (!master)
        throw std::logic_error("Fail to initialize test suite");
    master = unit_test::ut_detail::apply_sharding(master);
    unit_test::ut_detail::check_dependency_cycles(*master);
    ut_detail::set_master_suite(*master);
}

} // namespace framework
} // namespace unit_test
} // namespace ravix
