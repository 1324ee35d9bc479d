// unit_test_log_t: the log of a test run. It observes the run and offers a
// stream-like interface for writing entries.
#ifndef RAVIX_TEST_UNIT_TEST_LOG_HPP
#define RAVIX_TEST_UNIT_TEST_LOG_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/export.hpp>
#include <ravix/test/levels.hpp>
#include <ravix/test/singleton.hpp>
#include <ravix/test/test_observer.hpp>
#include <ravix/test/unit_test_log_formatter.hpp>

#include <iosfwd>

namespace ravix {
namespace unit_test {

// Manipulators written into the log with <<.
namespace log {
struct begin {};
struct end {};
struct file {
    explicit file(const_string fn) : m_file_name(fn) {}
    const_string m_file_name;
};
struct line {
    explicit line(unsigned ln) : m_line_num(ln) {}
    unsigned m_line_num;
};
struct checkpoint {
    explicit checkpoint(const_string message) : m_message(message) {}
    const_string m_message;
};
} // namespace log

class unit_test_log_t;

namespace ut_detail {
// Collects the pieces of `unit_test_log(level) << a << b;` and closes the
// entry when the last collector of the chain dies, at the end of the full
// expression.
class RAVIX_TEST_API entry_value_collector {
public:
    entry_value_collector() : m_last(true) {}
    entry_value_collector(entry_value_collector const& rhs) : m_last(true) { rhs.m_last = false; }
    ~entry_value_collector();

    entry_value_collector operator<<(const_string value) const;
    entry_value_collector operator<<(log::checkpoint const& cp) const;

private:
    entry_value_collector& operator=(entry_value_collector const&) = delete;

    mutable bool m_last;
};
} // namespace ut_detail

class RAVIX_TEST_API unit_test_log_t : public test_observer, public singleton<unit_test_log_t> {
public:
    // test_observer
    void test_start(unsigned long test_cases_amount) override;
    void test_finish() override;
    void test_aborted() override;
    void test_unit_start(test_unit const& tu) override;
    void test_unit_finish(test_unit const& tu, unsigned long elapsed) override;
    void test_unit_skipped(test_unit const& tu) override;
    void test_unit_aborted(test_unit const& tu) override;
    void assertion_result(bool passed) override;
    void exception_caught(execution_exception const& ex) override;
    // While its threshold shows passing checks, or an entry is open (the
    // next check closes it).
    bool needs_passed_assertions() const override;
    // While it shows unit events, whose ends give the time.
    bool needs_elapsed_time() const override;

    // Configuration. All but set_formatter are ignored while an entry is
    // open; set_formatter takes ownership of the formatter (a null one is
    // ignored), and an entry open in the old one is finished there and
    // started again in the new one by its next piece.
    // The log writes to the stream, each time with the formatting the stream
    // had when it was set and giving it back its own afterwards, until
    // another stream is set or the process ends: it must live that long.
    void set_stream(std::ostream& str);
    void set_threshold_level(log_level lev);
    void set_format(output_format of);
    void set_formatter(unit_test_log_formatter* fmt);

    // Entry writing. A piece below the threshold level, or an empty one,
    // costs a comparison and writes nothing; only an empty first piece at
    // log_warning to log_fatal_error opens its entry, so that a failure with
    // no text still shows where it happened.
    unit_test_log_t& operator<<(log::begin const&);
    unit_test_log_t& operator<<(log::end const&);
    unit_test_log_t& operator<<(log::file const&);
    unit_test_log_t& operator<<(log::line const&);
    unit_test_log_t& operator<<(log::checkpoint const&);
    unit_test_log_t& operator<<(log_level lev);
    unit_test_log_t& operator<<(const_string value);
    ut_detail::entry_value_collector operator()(log_level lev);

    static char set_unix_slash(char c) { return c == '\\' ? '/' : c; }

private:
    friend class singleton<unit_test_log_t>;
    unit_test_log_t() = default;
};

namespace {
// Every translation unit that includes this header holds its own reference;
// binding it creates the log before main starts.
unit_test_log_t& unit_test_log = unit_test_log_t::instance();
} // namespace

} // namespace unit_test
} // namespace ravix

#endif
