// The whole library in one include, main included, for a test module made
// of a single file: compile that file alone, with no library to link.
#ifndef RAVIX_TEST_INCLUDED_UNIT_TEST_HPP
#define RAVIX_TEST_INCLUDED_UNIT_TEST_HPP

// The installed library takes these from the project version; keep them
// equal to it (the build checks).
#ifndef RAVIX_TEST_VERSION_MAJOR
#define RAVIX_TEST_VERSION_MAJOR 0
// The guard looks at the major number alone, so the three numbers go as a set: a build that
// defines RAVIX_TEST_VERSION_MAJOR itself must define the minor and patch numbers too, since this
// whole block is then passed over. With only -DRAVIX_TEST_VERSION_MINOR=2 given, the block is
// still read and this line redefines the macro with another value, which compilers diagnose.
#define RAVIX_TEST_VERSION_MINOR 1
// The numbers stand above the includes because a macro is seen only by the text that follows its
// definition. Moved below them, an #if in an included file that tests one of these would quietly
// read it as 0, and ordinary code using it would not find the name.
#define RAVIX_TEST_VERSION_PATCH 0
#endif

#include <ravix/test/unit_test.hpp>

#include <ravix/test/impl/auto_unit_test.ipp>
#include <ravix/test/impl/basic_cstring.ipp>
#include <ravix/test/impl/build_info.ipp>
#include <ravix/test/impl/check_context.ipp>
#include <ravix/test/impl/check_report.ipp>
#include <ravix/test/impl/compiler_log_formatter.ipp>
#include <ravix/test/impl/console_colour.ipp>
#include <ravix/test/impl/execution_monitor.ipp>
#include <ravix/test/impl/exit_guard.ipp>
#include <ravix/test/impl/failure_listener.ipp>
#include <ravix/test/impl/fast_pass.ipp>
#include <ravix/test/impl/fork_guard.ipp>
#include <ravix/test/impl/framework.ipp>
#include <ravix/test/impl/framework_init.ipp>
#include <ravix/test/impl/junit_document.ipp>
#include <ravix/test/impl/junit_file.ipp>
#include <ravix/test/impl/junit_writer.ipp>
#include <ravix/test/impl/output_path.ipp>
#include <ravix/test/impl/output_test_stream.ipp>
#include <ravix/test/impl/parameter_help.ipp>
#include <ravix/test/impl/parameter_warnings.ipp>
#include <ravix/test/impl/plain_report_formatter.ipp>
#include <ravix/test/impl/print_log_value.ipp>
#include <ravix/test/impl/progress_monitor.ipp>
#include <ravix/test/impl/results_collector.ipp>
#include <ravix/test/impl/results_reporter.ipp>
#include <ravix/test/impl/run_control.ipp>
#include <ravix/test/impl/run_signals.ipp>
#include <ravix/test/impl/terminate_description.ipp>
#include <ravix/test/impl/suite_fixture.ipp>
#include <ravix/test/impl/test_dependencies.ipp>
#include <ravix/test/impl/test_listing.ipp>
#include <ravix/test/impl/test_selection.ipp>
#include <ravix/test/impl/test_sharding.ipp>
#include <ravix/test/impl/test_skip.ipp>
#include <ravix/test/impl/test_tools.ipp>
#include <ravix/test/impl/text_stream.ipp>
#include <ravix/test/impl/unit_test_log.ipp>
#include <ravix/test/impl/unit_test_main.ipp>
#include <ravix/test/impl/unit_test_monitor.ipp>
#include <ravix/test/impl/unit_test_parameters.ipp>
#include <ravix/test/impl/unit_test_suite.ipp>
#include <ravix/test/impl/wrap_stringstream.ipp>
#include <ravix/test/impl/xml_log_formatter.ipp>
#include <ravix/test/impl/xml_printer.ipp>
#include <ravix/test/impl/xml_report_formatter.ipp>

#endif
