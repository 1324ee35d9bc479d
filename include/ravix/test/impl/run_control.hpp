// Control of a whole run beyond one walk of the tree: stopping after a
// number of failed test cases, repeating the run, and what a clock-seeded or
// repeated run must tell afterwards.
#ifndef RAVIX_TEST_IMPL_RUN_CONTROL_HPP
#define RAVIX_TEST_IMPL_RUN_CONTROL_HPP

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace ravix {
namespace unit_test {
class test_case;
class test_suite;
class test_unit;

namespace ut_detail {

// How many times a run walks its tree: 1 for a plain run, 0 for no bound.
unsigned long iteration_limit();

// Writes "Iteration k of n" (or "Iteration k") to the log at log_message.
void log_iteration(unsigned long iteration, unsigned long limit);

// Told after every test case's end; counts the failed ones.
void test_case_finished(test_case const& tc);

// True once --max_failures test cases failed: what is left is skipped.
bool failure_limit_reached();

// At the end of an iteration of a repeated run: keeps each unit's worst
// result so far, and says whether another iteration follows; if so, the
// results are cleared for it.
bool finish_iteration(test_unit const& root, unsigned long iteration, unsigned long limit);

// After the last iteration: the collector holds, for every unit, its worst
// result of all iterations, so the report and the result code cover them.
void install_worst_results(test_unit const& root);

// The result code main returns: that of the merged results, or that of the
// worst iteration when it is worse (an aborted run is worse than failed
// checks).
int run_result_code(int merged_code);

// A failed suite or global fixture makes the run's result that of an abort,
// whatever the counts of the master suite's record say.
void record_fixture_failure();

// Told when the log or the JUnit file could not be written: the run's
// result code becomes 200, whatever its test cases did.
void result_file_unwritable();

// The report at the level in force, then the notes after it.
void make_final_report();

// Remembers the seed a --random=1 run took from the clock.
void clock_seed_taken(unsigned seed);

// What standard error tells after the report: the clock seed, and which
// iterations of a repeated run failed. Nothing for other runs.
void write_run_notes(std::ostream& os);

// Name and value pairs for the JUnit file: the clock seed and the number of
// iterations, when there are such.
std::vector<std::pair<std::string, std::string>> run_properties();

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
