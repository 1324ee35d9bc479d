// The fast path of passing checks: whether it is open, and the per-thread
// counts it adds to.
//
// A passing check does three things through check_impl: every observer
// receives assertion_result(true), the log opens an entry at log_success
// (closing any open one), and that entry is written if the threshold lets it
// through. While no observer needs to see each passed assertion (the
// framework asks them), all of that writes nothing, and the check comes down
// to one more passed assertion. The check macros then add it to a counter of
// their own thread, with no lock and no cache line shared with another
// thread; the framework takes the sum of every thread's counter when the
// running test case ends and hands it to the observers in one call.
#include <ravix/test/impl/fast_pass.hpp>

#include <ravix/test/test_tools.hpp>

#include <algorithm>
#include <mutex>
#include <vector>

namespace ravix {
namespace test_tools {
namespace tt_detail {

unsigned long s_fast_pass_gate = 0;
__thread unsigned long t_fast_passes = 0;

namespace {

struct enrolled_thread {
    unsigned long* counter;
    unsigned long taken; // the counter's value at the last take_counted
};

struct fast_pass_impl {
    std::mutex lock;
    std::vector<enrolled_thread> threads;
    // What threads counted before they ended, not taken yet.
    unsigned long counted_by_ended_threads = 0;
    // Must start where the log's threshold starts.
    int log_threshold = unit_test::log_error;
    // Set, under the lock, once any thread enrolls: until then there is
    // nothing to take, and a run without checks takes no lock for it.
    bool any_enrolled = false;
};

fast_pass_impl& s_fp_impl() {
    static fast_pass_impl the_inst;
    return the_inst;
}

unsigned long load(unsigned long const* counter) {
    return __atomic_load_n(counter, __ATOMIC_RELAXED);
}

// Constructed in a thread when it enrolls; its destruction at the thread's
// end keeps what the thread counted and forgets the thread's counter.
struct thread_departure {
    ~thread_departure() {
        fast_pass_impl& impl = s_fp_impl();
        std::lock_guard<std::mutex> guard(impl.lock);
        auto const at =
            std::find_if(impl.threads.begin(), impl.threads.end(),
                         [](enrolled_thread const& t) { return t.counter == &t_fast_passes; });
        if (at != impl.threads.end()) {
            impl.counted_by_ended_threads += load(at->counter) - at->taken;
            impl.threads.erase(at);
        }
        __atomic_store_n(&t_fast_passes, 0ul, __ATOMIC_RELAXED);
    }
};

} // namespace

namespace fast_pass {

void set_open(bool open) {
    __atomic_store_n(&s_fast_pass_gate, open ? ~0ul : 0ul, __ATOMIC_RELAXED);
}

bool is_open() { return __atomic_load_n(&s_fast_pass_gate, __ATOMIC_RELAXED) != 0; }

void log_threshold_changed(unit_test::log_level threshold) {
    __atomic_store_n(&s_fp_impl().log_threshold, static_cast<int>(threshold), __ATOMIC_RELAXED);
}

unit_test::log_level log_threshold() {
    return static_cast<unit_test::log_level>(
        __atomic_load_n(&s_fp_impl().log_threshold, __ATOMIC_RELAXED));
}

void enroll_thread() {
    if (load(&t_fast_passes) != 0)
        return;
    fast_pass_impl& impl = s_fp_impl();
    static thread_local thread_departure departure;
    static_cast<void>(departure);
    std::lock_guard<std::mutex> guard(impl.lock);
    // The counter starts at 1: 0 tells the check macros the thread is not
    // enrolled.
    __atomic_store_n(&t_fast_passes, 1ul, __ATOMIC_RELAXED);
    impl.threads.push_back(enrolled_thread{&t_fast_passes, 1});
    __atomic_store_n(&impl.any_enrolled, true, __ATOMIC_RELEASE);
}

unsigned long take_counted() {
    fast_pass_impl& impl = s_fp_impl();
    // A thread enrolling meanwhile has its count taken next time, as if it
    // had enrolled just after.
    if (!__atomic_load_n(&impl.any_enrolled, __ATOMIC_ACQUIRE))
        return 0;
    std::lock_guard<std::mutex> guard(impl.lock);
    unsigned long total = impl.counted_by_ended_threads;
    impl.counted_by_ended_threads = 0;
    for (enrolled_thread& t : impl.threads) {
        unsigned long const now = load(t.counter);
        total += now - t.taken;
        t.taken = now;
    }
    return total;
}

} // namespace fast_pass
} // namespace tt_detail
} // namespace test_tools
} // namespace ravix
