// The progress monitor: one 51-mark text bar per run, advanced as test cases
// finish or are skipped.
#include <ravix/test/progress_monitor.hpp>

#include <ravix/test/impl/stream_format.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <iostream>
#include <memory>

namespace ravix {
namespace unit_test {

namespace {

unsigned long const full_bar = 50;

class progress_bar {
public:
    progress_bar(ut_detail::installed_stream const& target, unsigned long expected)
        : m_target(target), m_done(0), m_expected(expected), m_next_mark_at(0), m_marks(0) {
        ut_detail::scoped_stream_format format(m_target);
        m_target.stream() << "\n"
                          << "0%   10   20   30   40   50   60   70   80   90   100%\n"
                          << "|----|----|----|----|----|----|----|----|----|----|" << std::endl;
        if (m_expected == 0)
            m_expected = 1;
    }

    bool complete() const { return m_done >= m_expected; }
    unsigned long remaining() const { return complete() ? 0 : m_expected - m_done; }

    void advance(unsigned long count) {
        // Counts beyond the expected total (a nested run, an abandoned run's
        // last events) would draw past the outline: a complete bar stays as
        // it is.
        if (complete())
            return;
        m_done += count;
        if (m_done < m_next_mark_at)
            return;

        unsigned long needed = static_cast<unsigned long>(static_cast<double>(m_done) /
                                                          static_cast<double>(m_expected) *
                                                          static_cast<double>(full_bar));
        if (needed > full_bar)
            needed = full_bar;
        ut_detail::scoped_stream_format format(m_target);
        std::ostream& os = m_target.stream();
        // One mark at least, even when the count has not reached the next
        // one yet: the first test case of a long run shows at once.
        do {
            os << '*' << std::flush;
            ++m_marks;
        } while (m_marks < needed);
        m_next_mark_at = static_cast<unsigned long>(static_cast<double>(m_marks) /
                                                    static_cast<double>(full_bar) *
                                                    static_cast<double>(m_expected));

        if (complete()) {
            if (m_marks <= full_bar)
                os << '*';
            os << std::endl;
        }
    }

private:
    ut_detail::installed_stream const m_target;
    unsigned long m_done;
    unsigned long m_expected;
    unsigned long m_next_mark_at;
    unsigned long m_marks;
};

// The bar is drawn with the formatting its stream had when it was set (or,
// for standard output, when the monitor first used it), never with test
// code's: a width left pending would stretch the marks.
struct progress_monitor_impl {
    progress_monitor_impl() : target(std::cout) {}

    ut_detail::installed_stream target;
    std::unique_ptr<progress_bar> bar;
};

progress_monitor_impl& s_pm_impl() {
    static progress_monitor_impl the_inst;
    return the_inst;
}

} // namespace

void progress_monitor_t::test_start(unsigned long test_cases_amount) {
    progress_monitor_impl& impl = s_pm_impl();
    impl.bar.reset(new progress_bar(impl.target, test_cases_amount));
}

void progress_monitor_t::test_finish() {}

void progress_monitor_t::test_aborted() {
    // The rest of the run is abandoned: complete the bar rather than leave it
    // open, or overshoot it as a doubled count would.
    if (progress_bar* bar = s_pm_impl().bar.get())
        bar->advance(bar->remaining());
}

void progress_monitor_t::test_unit_start(test_unit const&) {}

void progress_monitor_t::test_unit_finish(test_unit const& tu, unsigned long) {
    progress_bar* bar = s_pm_impl().bar.get();
    if (bar && tu.type == unit_type_case)
        bar->advance(1);
}

void progress_monitor_t::test_unit_skipped(test_unit const& tu) {
    progress_bar* bar = s_pm_impl().bar.get();
    if (!bar)
        return;
    test_case_counter counter;
    traverse_test_tree(tu.id, counter);
    bar->advance(counter.case_count);
}

void progress_monitor_t::test_unit_aborted(test_unit const&) {}
void progress_monitor_t::assertion_result(bool) {}
void progress_monitor_t::exception_caught(execution_exception const&) {}

void progress_monitor_t::set_stream(std::ostream& s) {
    s_pm_impl().target = ut_detail::installed_stream(s);
}

} // namespace unit_test
} // namespace ravix
