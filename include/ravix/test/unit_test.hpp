// The umbrella header of a test module: the whole public interface of
// Ravix.Test, light.hpp's checks and auto-registration with everything else.
// Defining RAVIX_TEST_MODULE before including it makes this file the one
// that supplies init_unit_test_suite from the auto-registered units.
// fixed_mapping.hpp, the library's own lookup tables, stays out: its
// <algorithm> and <functional> would cost every test module.
#ifndef RAVIX_TEST_UNIT_TEST_HPP
#define RAVIX_TEST_UNIT_TEST_HPP

#include <ravix/test/light.hpp>

#include <ravix/test/auto_unit_test.hpp>
#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/callback.hpp>
#include <ravix/test/check_call.hpp>
#include <ravix/test/check_comparison.hpp>
#include <ravix/test/check_context.hpp>
#include <ravix/test/check_helpers.hpp>
#include <ravix/test/check_macros.hpp>
#include <ravix/test/check_report.hpp>
#include <ravix/test/data_test_case.hpp>
#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/levels.hpp>
#include <ravix/test/output/compiler_log_formatter.hpp>
#include <ravix/test/output/plain_report_formatter.hpp>
#include <ravix/test/output/xml_log_formatter.hpp>
#include <ravix/test/output/xml_report_formatter.hpp>
#include <ravix/test/output_test_stream.hpp>
#include <ravix/test/print_log_value.hpp>
#include <ravix/test/progress_monitor.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/results_reporter.hpp>
#include <ravix/test/singleton.hpp>
#include <ravix/test/test_observer.hpp>
#include <ravix/test/test_selection.hpp>
#include <ravix/test/test_skip.hpp>
#include <ravix/test/test_tools.hpp>
#include <ravix/test/text_stream.hpp>
#include <ravix/test/text_traits.hpp>
#include <ravix/test/unit_test_log.hpp>
#include <ravix/test/unit_test_log_formatter.hpp>
#include <ravix/test/unit_test_monitor.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/unit_test_suite.hpp>
#include <ravix/test/wrap_stringstream.hpp>
#include <ravix/test/xml_printer.hpp>

// wrap_stringstream's stream() and str() return these.
#include <sstream>
#include <string>

#endif

// Outside the include guard, as in light.hpp.
#include <ravix/test/module_init.hpp>
