// What the library's own files need of the framework beyond its public
// interface.
#ifndef RAVIX_TEST_IMPL_FRAMEWORK_INTERNAL_HPP
#define RAVIX_TEST_IMPL_FRAMEWORK_INTERNAL_HPP

namespace ravix {
class execution_exception;

namespace unit_test {
class test_case;
class test_suite;

namespace ut_detail {

// Failed assertions made while no test case ran (in init_unit_test_suite,
// say); no test unit's record can hold them, so main accounts for them.
unsigned long assertions_failed_outside_test_cases();

// Makes the suite the one that run and master_test_suite mean.
void set_master_suite(test_suite const& master);

// Hands the passing checks counted on the fast path to the observers, as
// the running test case's: done when it ends, and whenever its results are
// read before. While no test case runs, they are dropped.
void hand_over_fast_passes();

// framework::observer_needs_changed for an observer whose
// needs_elapsed_time() answer stays as it was: the log, which changes its
// needs_passed_assertions() answer around every entry it writes.
void passed_assertion_needs_changed();

// Held while the framework tells its observers of an event and while a check
// is reported, whichever thread makes it, so that counts are exact and log
// entries whole. The thread holding it may take it again (a check made in an
// observer, or inside a value's printing).
class events_guard {
public:
    events_guard();
    ~events_guard();
    events_guard(events_guard const&) = delete;
    events_guard& operator=(events_guard const&) = delete;
};

// After a signal made the calling thread jump out of guarded code: gives up
// what it still held, so other threads' checks are not blocked for ever.
void release_events_lock_after_jump();

// Ends the run from outside its walk (an exit handler): failure becomes a
// fatal failure of tc, which ends, and so do the suites open around it and
// the run, as when a fatal failure ends the walk.
void end_run_in_test_case(test_case const& tc, execution_exception const& failure);

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

#endif
