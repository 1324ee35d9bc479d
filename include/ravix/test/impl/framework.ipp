// The framework: registry of test units, observers, and the run that walks
// the tree and hands every test case to the test case runner.
#include <ravix/test/framework.hpp>

#include <ravix/test/check_call.hpp>
#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/impl/exit_guard.hpp>
#include <ravix/test/impl/fast_pass.hpp>
#include <ravix/test/impl/framework_internal.hpp>
#include <ravix/test/impl/results_collector_internal.hpp>
#include <ravix/test/impl/run_control.hpp>
#include <ravix/test/impl/suite_fixture_internal.hpp>
#include <ravix/test/impl/test_skip_internal.hpp>
#include <ravix/test/impl/run_signals.hpp>
#include <ravix/test/results_collector.hpp>
#include <ravix/test/test_tools.hpp>
#include <ravix/test/unit_test_log.hpp>
#include <ravix/test/unit_test_monitor.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/wrap_stringstream.hpp>

#include <atomic>
#include <ctime>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ravix {
namespace unit_test {

namespace {
unsigned long const first_case_id = 0x10000ul;
unsigned long const case_id_limit = 0xFFFFFFFEul;
unsigned long const first_suite_id = 1;
unsigned long const suite_id_limit = 0xFF00ul;
} // namespace

class framework_impl : public test_tree_visitor {
public:
    framework_impl()
        : master_suite_id(invalid_unit_id), current_case_id(invalid_unit_id),
          next_case_id(first_case_id), next_suite_id(first_suite_id), test_in_progress(false),
          failures_outside_test_cases(0),
          no_test_case("(no test case)", test_case::unregistered_tag()) {}

    ~framework_impl() override {
        for (test_unit const* tc : cases)
            delete static_cast<test_case const*>(tc);
        for (test_unit const* ts : suites)
            delete static_cast<test_suite const*>(ts);
        observers.clear();
        cases.clear();
        suites.clear();
    }

    void visit(test_case const& tc) override;
    bool test_suite_start(test_suite const& ts) override;
    void test_suite_finish(test_suite const& ts) override;
    bool run_suite_fixtures(test_suite const& ts, std::vector<ut_detail::suite_fixture> const& all,
                            bool set_up);
    void skip_members(test_suite const& ts);

    // Ids are handed out densely by kind, so the registry is two arrays
    // indexed by id: registration and lookup cost the same at any size.
    test_unit const* find(unsigned long id) const {
        if (is_test_case_id(id)) {
            unsigned long const index = id - first_case_id;
            return id >= first_case_id && index < cases.size() ? cases[index] : nullptr;
        }
        unsigned long const index = id - first_suite_id;
        return id >= first_suite_id && index < suites.size() ? suites[index] : nullptr;
    }

    template <typename Event> void notify(Event event) {
        ut_detail::events_guard const guard;
        // By index: an observer may register another one while it is told.
        for (std::size_t i = 0; i < observers.size(); ++i)
            event(*observers[i]);
    }

    // The fast path of passing checks is open while no observer needs to see
    // each passed assertion.
    void reconsider_fast_pass() {
        bool open = true;
        for (test_observer const* to : observers)
            if (to->needs_passed_assertions())
                open = false;
        test_tools::tt_detail::fast_pass::set_open(open);
    }
    // A test case's time is taken while some observer uses it.
    void reconsider_observer_needs() {
        reconsider_fast_pass();
        bool timed = false;
        for (test_observer const* to : observers)
            if (to->needs_elapsed_time())
                timed = true;
        times_needed.store(timed, std::memory_order_relaxed);
    }

    // Under the events lock: a check of another thread reads it there.
    void set_current_case(unsigned long id) {
        ut_detail::events_guard const guard;
        current_case_id = id;
    }

    void hand_over_fast_passes() {
        ut_detail::events_guard const guard;
        unsigned long const counted = test_tools::tt_detail::fast_pass::take_counted();
        // Counted while no test case ran: they count to none.
        if (counted != 0 && current_case_id != invalid_unit_id)
            notify([=](test_observer& to) { to.assertions_passed(counted); });
    }

    unsigned long master_suite_id;
    unsigned long current_case_id;
    std::vector<test_unit const*> cases;
    std::vector<test_unit const*> suites;
    // The suites the walk is inside, outermost first.
    std::vector<test_suite const*> open_suites;
    unsigned long next_case_id;
    unsigned long next_suite_id;
    bool test_in_progress;
    std::vector<test_observer*> observers;
    unsigned long failures_outside_test_cases;
    test_case no_test_case;
    // While a suite fixture runs, the current test case: the suite's name
    // and id, so its failures are the suite's own.
    test_case const* fixture_stand_in = nullptr;
    // Whether an observer uses the elapsed time of a test case.
    std::atomic<bool> times_needed{false};
};

namespace {

framework_impl& s_frk_impl() {
    static framework_impl the_inst;
    return the_inst;
}

// A recursive lock whose owner can be checked: a thread that a signal made
// jump out of guarded code still holds it, and gives it up after the jump.
struct events_lock {
    std::mutex mutex;
    std::atomic<std::thread::id> owner{std::thread::id()};
    unsigned depth = 0;

    void lock() {
        std::thread::id const self = std::this_thread::get_id();
        if (owner.load(std::memory_order_relaxed) == self) {
            ++depth;
            return;
        }
        mutex.lock();
        owner.store(self, std::memory_order_relaxed);
        depth = 1;
    }
    void unlock() {
        if (--depth != 0)
            return;
        owner.store(std::thread::id(), std::memory_order_relaxed);
        mutex.unlock();
    }
    void release_if_owned() {
        if (owner.load(std::memory_order_relaxed) != std::this_thread::get_id())
            return;
        depth = 1;
        unlock();
    }
};

events_lock& s_events_lock() {
    static events_lock the_inst;
    return the_inst;
}

} // namespace

namespace ut_detail {
events_guard::events_guard() { s_events_lock().lock(); }
events_guard::~events_guard() { s_events_lock().unlock(); }
void release_events_lock_after_jump() { s_events_lock().release_if_owned(); }
void hand_over_fast_passes() { s_frk_impl().hand_over_fast_passes(); }
void passed_assertion_needs_changed() {
    events_guard const guard;
    s_frk_impl().reconsider_fast_pass();
}
} // namespace ut_detail

void framework_impl::visit(test_case const& tc) {
    // A termination signal between test cases ends the walk before the next.
    if (ut_detail::termination_requested() != 0)
        throw test_aborted();
    if (ut_detail::failure_limit_reached() || !tc.check_dependencies()) {
        notify([&](test_observer& to) { to.test_unit_skipped(tc); });
        return;
    }

    // The events lock is taken once for the start and once for the end: the
    // observers hear of them and the current test case changes together.
    // The processor clock costs a system call each time: it is read only
    // for an observer that uses the time.
    bool const timed = times_needed.load(std::memory_order_relaxed);
    std::clock_t start = 0;
    unsigned long saved_case_id = invalid_unit_id;
    {
        ut_detail::events_guard const guard;
        notify([&](test_observer& to) { to.test_unit_start(tc); });
        if (timed)
            start = std::clock();
        saved_case_id = current_case_id;
        // What was counted until now belongs to the test case that ran until
        // now (one that started a run of its own), or to none.
        hand_over_fast_passes();
        current_case_id = tc.id;
    }

    test_case const* const outer_body = ut_detail::body_running(&tc);
    int const result = unit_test_monitor.execute_and_translate(tc);
    bool fatal = false;
    {
        ut_detail::events_guard const guard;
        hand_over_fast_passes();
        ut_detail::body_running(outer_body);

        // An observer that came to need the time during the test case gets
        // 0, as for a test case too short to measure.
        unsigned long elapsed = 0;
        if (timed && times_needed.load(std::memory_order_relaxed))
            elapsed = static_cast<unsigned long>(static_cast<double>(std::clock() - start) /
                                                 CLOCKS_PER_SEC * 1000000.0);

        fatal = result <= unit_test_monitor_t::result_fatal_error ||
                ut_detail::termination_requested() != 0;
        if (fatal)
            notify([](test_observer& to) { to.test_aborted(); });

        notify([&](test_observer& to) { to.test_unit_finish(tc, elapsed); });
        ut_detail::test_case_finished(tc);
        current_case_id = saved_case_id;
    }
    // Outside the lock: it registers with std::atexit, whose lock a thread
    // calling exit holds while its handler waits for the events lock.
    ut_detail::arm_exit_guard();

    if (fatal)
        throw test_aborted();
}

bool framework_impl::test_suite_start(test_suite const& ts) {
    if (ut_detail::failure_limit_reached() || !ts.check_dependencies()) {
        notify([&](test_observer& to) { to.test_unit_skipped(ts); });
        return false;
    }
    notify([&](test_observer& to) { to.test_unit_start(ts); });
    std::vector<ut_detail::suite_fixture> const* fixtures = ut_detail::suite_fixtures_of(ts.id);
    if (fixtures && !run_suite_fixtures(ts, *fixtures, true)) {
        // Whatever of the fixture was made is torn down again.
        run_suite_fixtures(ts, *fixtures, false);
        skip_members(ts);
        notify([&](test_observer& to) { to.test_unit_finish(ts, 0); });
        return false;
    }
    open_suites.push_back(&ts);
    return true;
}

void framework_impl::test_suite_finish(test_suite const& ts) {
    if (std::vector<ut_detail::suite_fixture> const* fixtures = ut_detail::suite_fixtures_of(ts.id))
        run_suite_fixtures(ts, *fixtures, false);
    if (!open_suites.empty())
        open_suites.pop_back();
    notify([&](test_observer& to) { to.test_unit_finish(ts, 0); });
}

// Set up in order, torn down in reverse, each under the monitor as a test
// case would be; a failed check or a caught failure aborts the suite.
bool framework_impl::run_suite_fixtures(test_suite const& ts,
                                        std::vector<ut_detail::suite_fixture> const& all,
                                        bool set_up) {
    test_results& r = ut_detail::results_record(ts.id);
    unsigned long const failed_before = r.assertions_failed;
    bool const aborted_before = r.aborted;
    test_case stand_in(const_string(ts.name), test_case::unregistered_tag());
    stand_in.id = ts.id;
    test_case const* const saved = fixture_stand_in;
    fixture_stand_in = &stand_in;
    // Passes counted outside any test case count to none; those the
    // fixture counts are the suite's own.
    test_tools::tt_detail::fast_pass::take_counted();
    for (std::size_t i = 0; i < all.size(); ++i) {
        ut_detail::suite_fixture const& f = all[set_up ? i : all.size() - 1 - i];
        stand_in.body = callback0<ut_detail::unused>(set_up ? f.set_up : f.tear_down);
        unit_test_monitor.execute_and_translate(stand_in);
    }
    fixture_stand_in = saved;
    r.assertions_passed += test_tools::tt_detail::fast_pass::take_counted();
    bool const failed = r.assertions_failed > failed_before || (r.aborted && !aborted_before);
    if (failed) {
        r.aborted = true;
        ut_detail::record_fixture_failure();
    }
    return !failed;
}

namespace {
char const s_fixture_failed_reason[] = "the set-up of a suite fixture failed";

// In declared order, without the walk's shuffle, which would draw numbers.
void give_skip_reason(test_suite const& ts) {
    for (unsigned long child : ts.children) {
        if (is_test_case_id(child))
            ut_detail::record_skip_reason(child, s_fixture_failed_reason);
        else
            give_skip_reason(framework::get<test_suite>(child));
    }
}
} // namespace

void framework_impl::skip_members(test_suite const& ts) {
    give_skip_reason(ts);
    ut_detail::set_failed_fixture_reason(s_fixture_failed_reason);
    for (unsigned long child : ts.children) {
        test_unit const& tu = *find(child);
        notify([&](test_observer& to) { to.test_unit_skipped(tu); });
    }
    ut_detail::set_failed_fixture_reason(nullptr);
}

namespace framework {

void register_test_unit(test_case* tc) {
    framework_impl& impl = s_frk_impl();
    if (tc->id != invalid_unit_id)
        throw std::logic_error("Test case already registered");
    if (impl.next_case_id == case_id_limit)
        throw std::logic_error("Too many test cases");
    impl.cases.push_back(tc);
    tc->id = impl.next_case_id++;
}

void register_test_unit(test_suite* ts) {
    framework_impl& impl = s_frk_impl();
    if (ts->id != invalid_unit_id)
        throw std::logic_error("Test suite already registered");
    if (impl.next_suite_id == suite_id_limit)
        throw std::logic_error("Too many test suites");
    impl.suites.push_back(ts);
    ts->id = impl.next_suite_id++;
}

test_unit const& get(unsigned long id, test_unit_type kind) {
    test_unit const* tu = s_frk_impl().find(id);
    if (!tu)
        throw std::logic_error("Test unit is not registered");
    if ((tu->type & kind) == 0)
        throw std::logic_error("Invalid test unit type");
    return *tu;
}

test_suite& master_test_suite() {
    return const_cast<test_suite&>(get<test_suite>(s_frk_impl().master_suite_id));
}

test_case const& current_test_case() {
    framework_impl& impl = s_frk_impl();
    ut_detail::events_guard const guard;
    if (impl.fixture_stand_in)
        return *impl.fixture_stand_in;
    if (impl.current_case_id == invalid_unit_id)
        return impl.no_test_case;
    return get<test_case>(impl.current_case_id);
}

void register_observer(test_observer& to) {
    ut_detail::events_guard const guard;
    s_frk_impl().observers.push_back(&to);
    s_frk_impl().reconsider_observer_needs();
}

void reset_observers() {
    ut_detail::events_guard const guard;
    s_frk_impl().observers.clear();
    s_frk_impl().reconsider_observer_needs();
}

void observer_needs_changed() {
    ut_detail::events_guard const guard;
    s_frk_impl().reconsider_observer_needs();
}

namespace {

// Seeds the shuffled order and tells the log which seed was used.
void seed_random_order() {
    unsigned const parameter = runtime_config::random_seed();
    if (parameter == 0)
        return;
    unsigned const seed = parameter == 1 ? static_cast<unsigned>(std::time(0)) : parameter;
    if (parameter == 1)
        unit_test::ut_detail::clock_seed_taken(seed);

    wrap_stringstream notice;
    notice << "Test cases order is shuffled using seed: " << seed;
    test_tools::tt_detail::call_check_impl<test_tools::tt_detail::plain_message>(
        false, notice, __FILE__, __LINE__, test_tools::tt_detail::tool_warning);
    std::srand(seed);
}

} // namespace

void run(unsigned long id, bool continue_test) {
    framework_impl& impl = s_frk_impl();
    if (id == invalid_unit_id)
        id = impl.master_suite_id;
    if (id == invalid_unit_id)
        throw std::logic_error("Test unit is initialized");

    test_case_counter counter;
    traverse_test_tree(id, counter);

    bool const opens_run = !continue_test || !impl.test_in_progress;
    bool const was_in_progress = impl.test_in_progress;
    impl.test_in_progress = true;

    // Only the outermost run repeats; a run inside a test case is one walk.
    unsigned long const iterations = was_in_progress ? 1 : unit_test::ut_detail::iteration_limit();
    unsigned long const case_count =
        iterations > 1 ? counter.case_count * iterations : counter.case_count;
    if (!was_in_progress) {
        ut_detail::install_run_signals();
        ut_detail::arm_exit_guard();
    }
    if (opens_run)
        impl.notify([&](test_observer& to) { to.test_start(case_count); });

    seed_random_order();

    // One run of the observers' view (one test_start, one test_finish) over
    // every iteration, so the log and the JUnit file hold them all.
    test_unit const& root = get(id, unit_type_any);
    for (unsigned long iteration = 1;; ++iteration) {
        if (iterations != 1)
            unit_test::ut_detail::log_iteration(iteration, iterations);
        bool aborted = false;
        try {
            traverse_test_tree(id, impl);
        } catch (test_aborted const&) {
            // The observers were told in visit; the walk just ends here.
            aborted = true;
        }
        if (iterations == 1)
            break;
        if (!unit_test::ut_detail::finish_iteration(root, iteration, iterations) || aborted) {
            unit_test::ut_detail::install_worst_results(root);
            break;
        }
    }

    if (opens_run)
        impl.notify([](test_observer& to) { to.test_finish(); });

    impl.test_in_progress = was_in_progress;
}

void run(test_unit const* tu, bool continue_test) { run(tu->id, continue_test); }

void assertion_result(bool passed) {
    framework_impl& impl = s_frk_impl();
    ut_detail::events_guard const guard;
    if (!passed && impl.current_case_id == invalid_unit_id)
        ++impl.failures_outside_test_cases;
    impl.notify([=](test_observer& to) { to.assertion_result(passed); });
}

void exception_caught(execution_exception const& ex) {
    s_frk_impl().notify([&](test_observer& to) { to.exception_caught(ex); });
}

void test_unit_aborted() {
    ut_detail::events_guard const guard;
    test_unit const& tu = current_test_case();
    s_frk_impl().notify([&](test_observer& to) { to.test_unit_aborted(tu); });
}

} // namespace framework

namespace ut_detail {
unsigned long assertions_failed_outside_test_cases() {
    events_guard const guard;
    return s_frk_impl().failures_outside_test_cases;
}

void set_master_suite(test_suite const& master) { s_frk_impl().master_suite_id = master.id; }

void end_run_in_test_case(test_case const& tc, execution_exception const& failure) {
    framework_impl& impl = s_frk_impl();
    framework::exception_caught(failure);
    framework::test_unit_aborted();
    impl.hand_over_fast_passes();
    impl.notify([](test_observer& to) { to.test_aborted(); });
    impl.notify([&](test_observer& to) { to.test_unit_finish(tc, 0); });
    impl.set_current_case(invalid_unit_id);
    while (!impl.open_suites.empty()) {
        test_suite const& ts = *impl.open_suites.back();
        impl.open_suites.pop_back();
        impl.notify([&](test_observer& to) { to.test_unit_finish(ts, 0); });
    }
    impl.notify([](test_observer& to) { to.test_finish(); });
    impl.test_in_progress = false;
}
} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
