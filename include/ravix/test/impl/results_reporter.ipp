// Stand-in results reporter: keeps no settings and prints nothing. Replaced
// by the real reporter.
#include <ravix/test/results_reporter.hpp>

namespace ravix {
namespace unit_test {
namespace results_reporter {

void set_level(report_level) {}
void set_stream(std::ostream&) {}
void set_format(output_format) {}
void set_format(format* f) { delete f; }
void make_report(report_level, unsigned long) {}

} // namespace results_reporter
} // namespace unit_test
} // namespace ravix
