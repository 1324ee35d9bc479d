// The log manager: turns run events into calls on the current log format,
// and writes the entries that any code opens, fills and closes.
#include <ravix/test/unit_test_log.hpp>

#include <ravix/test/execution_monitor.hpp>
#include <ravix/test/framework.hpp>
#include <ravix/test/impl/framework_internal.hpp>
#include <ravix/test/impl/fast_pass.hpp>
#include <ravix/test/impl/run_control.hpp>
#include <ravix/test/impl/stream_format.hpp>
#include <ravix/test/output/compiler_log_formatter.hpp>
#include <ravix/test/output/xml_log_formatter.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <algorithm>
#include <iostream>
#include <memory>

namespace ravix {
namespace unit_test {

namespace {

// The log's stream is lent its installed formatting for each write only: test
// code that sets std::hex on it between checks keeps it.
struct unit_test_log_impl {
    unit_test_log_impl()
        : target(std::cout), threshold_level(log_error),
          formatter(new output::compiler_log_formatter), entry_in_progress(false),
          formatter_entry_open(false), restart_in_new_formatter(false) {}
    // The stream leaves the log as it came.
    ~unit_test_log_impl() {
        formatter.reset();
        target.restore();
    }

    std::ostream& stream() const { return target.stream(); }

    ut_detail::installed_stream target;
    log_level threshold_level;
    std::unique_ptr<unit_test_log_formatter> formatter;
    // An entry has accepted its first piece and is not closed yet.
    bool entry_in_progress;
    // The formatter has been given the open entry's start. An entry whose
    // level has no entry type is open without it: the formatter then sees
    // none of its pieces and not its close, never a piece without a start.
    bool formatter_entry_open;
    // set_formatter finished the open entry in the formatter it replaced:
    // the next piece starts it again in the new one.
    bool restart_in_new_formatter;
    // The needs_passed_assertions and needs_elapsed_time answers the
    // framework last heard; the threshold starts above log_success and
    // log_test_suite, with no entry open.
    bool needs_told = false;
    bool times_told = false;
    log_entry_data entry_data;
    log_checkpoint_data checkpoint_data;
};

unit_test_log_impl& s_log_impl() {
    static unit_test_log_impl the_inst;
    return the_inst;
}

bool entry_type_of(log_level level, unit_test_log_formatter::log_entry_types& type) {
    switch (level) {
    case log_success:
        type = unit_test_log_formatter::entry_info;
        return true;
    case log_message:
        type = unit_test_log_formatter::entry_message;
        return true;
    case log_warning:
        type = unit_test_log_formatter::entry_warning;
        return true;
    case log_error:
    case log_cpp_exception:
    case log_system_error:
        type = unit_test_log_formatter::entry_error;
        return true;
    case log_fatal_error:
        type = unit_test_log_formatter::entry_fatal_error;
        return true;
    default:
        return false;
    }
}

log_level level_of(execution_exception const& ex) {
    if (ex.code() <= execution_exception::cpp_exception_failure)
        return log_cpp_exception;
    if (ex.code() <= execution_exception::timeout_failure)
        return log_system_error;
    return log_fatal_error;
}

// A failure shows its location even when its text is empty; a passing
// check or a message with no text writes nothing.
bool opens_without_text(log_level level) {
    return level >= log_warning && level <= log_fatal_error;
}

// The framework keeps passing checks away from the log only while it would
// drop them and no entry is open: it is told whenever that changes.
void tell_needs(unit_test_log_impl& impl) {
    bool const needs = impl.threshold_level <= log_success || impl.entry_in_progress;
    if (needs == impl.needs_told)
        return;
    impl.needs_told = needs;
    ut_detail::passed_assertion_needs_changed();
}

// And it takes test case times only while the log shows unit events, which
// only the threshold changes.
void tell_threshold_needs(unit_test_log_impl& impl) {
    bool const times = impl.threshold_level <= log_test_suite;
    if (times == impl.times_told) {
        tell_needs(impl);
        return;
    }
    impl.times_told = times;
    impl.needs_told = impl.threshold_level <= log_success || impl.entry_in_progress;
    framework::observer_needs_changed();
}

void set_entry_in_progress(unit_test_log_impl& impl, bool in_progress) {
    impl.entry_in_progress = in_progress;
    tell_needs(impl);
}

void close_entry(unit_test_log_impl& impl) {
    if (impl.entry_in_progress && impl.formatter_entry_open) {
        ut_detail::scoped_stream_format format(impl.target);
        impl.formatter->log_entry_finish(impl.stream());
    }
    set_entry_in_progress(impl, false);
    impl.formatter_entry_open = false;
    impl.restart_in_new_formatter = false;
}

bool shows_unit_events() { return s_log_impl().threshold_level <= log_test_suite; }

} // namespace

namespace ut_detail {

entry_value_collector::~entry_value_collector() {
    if (m_last)
        unit_test_log << log::end();
}

entry_value_collector entry_value_collector::operator<<(const_string value) const {
    unit_test_log << value;
    m_last = false;
    return entry_value_collector();
}

entry_value_collector entry_value_collector::operator<<(log::checkpoint const& cp) const {
    unit_test_log << cp;
    m_last = false;
    return entry_value_collector();
}

} // namespace ut_detail

// ---- observer events

void unit_test_log_t::test_start(unsigned long test_cases_amount) {
    unit_test_log_impl& impl = s_log_impl();
    {
        ut_detail::scoped_stream_format format(impl.target);
        impl.formatter->log_start(impl.stream(), test_cases_amount);
        if (runtime_config::show_build_info())
            impl.formatter->log_build_info(impl.stream());
    }
    impl.stream().flush();
    // A run starts with no entry open; whatever was open is forgotten.
    set_entry_in_progress(impl, false);
    impl.formatter_entry_open = false;
    impl.restart_in_new_formatter = false;
}

void unit_test_log_t::test_finish() {
    unit_test_log_impl& impl = s_log_impl();
    {
        ut_detail::scoped_stream_format format(impl.target);
        impl.formatter->log_finish(impl.stream());
    }
    impl.stream().flush();
    if (impl.stream().bad()) {
        ut_detail::result_file_unwritable();
        std::cerr << "Ravix.Test: warning: cannot write the log" << std::endl;
    }
}

void unit_test_log_t::test_aborted() {
    *this << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_message
          << "Test is aborted" << log::end();
}

// What is logged when a test case starts or ends is in the file or pipe at
// once: a body may fault, or the process be killed, before anything else.
// A stream with nothing held costs no write.
void unit_test_log_t::test_unit_start(test_unit const& tu) {
    unit_test_log_impl& impl = s_log_impl();
    if (shows_unit_events()) {
        close_entry(impl);
        ut_detail::scoped_stream_format format(impl.target);
        impl.formatter->test_unit_start(impl.stream(), tu);
    }
    if (tu.type == unit_type_case)
        impl.stream().flush();
}

void unit_test_log_t::test_unit_finish(test_unit const& tu, unsigned long elapsed) {
    unit_test_log_impl& impl = s_log_impl();
    if (shows_unit_events()) {
        impl.checkpoint_data.clear();
        close_entry(impl);
        ut_detail::scoped_stream_format format(impl.target);
        impl.formatter->test_unit_finish(impl.stream(), tu, elapsed);
    }
    if (tu.type == unit_type_case)
        impl.stream().flush();
}

void unit_test_log_t::test_unit_skipped(test_unit const& tu) {
    if (!shows_unit_events())
        return;
    unit_test_log_impl& impl = s_log_impl();
    close_entry(impl);
    ut_detail::scoped_stream_format format(impl.target);
    impl.formatter->test_unit_skipped(impl.stream(), tu);
}

void unit_test_log_t::test_unit_aborted(test_unit const&) {}

void unit_test_log_t::assertion_result(bool) {}

void unit_test_log_t::exception_caught(execution_exception const& ex) {
    unit_test_log_impl& impl = s_log_impl();
    if (impl.threshold_level > level_of(ex))
        return;
    close_entry(impl);
    ut_detail::scoped_stream_format format(impl.target);
    impl.formatter->log_exception(impl.stream(), impl.checkpoint_data, ex.what());
}

// ---- configuration

void unit_test_log_t::set_stream(std::ostream& str) {
    unit_test_log_impl& impl = s_log_impl();
    if (impl.entry_in_progress)
        return;
    ut_detail::install(impl.target, str);
}

void unit_test_log_t::set_threshold_level(log_level lev) {
    unit_test_log_impl& impl = s_log_impl();
    if (impl.entry_in_progress || lev == log_invalid)
        return;
    impl.threshold_level = lev;
    test_tools::tt_detail::fast_pass::log_threshold_changed(lev);
    tell_threshold_needs(impl);
}

bool unit_test_log_t::needs_passed_assertions() const {
    unit_test_log_impl const& impl = s_log_impl();
    return impl.threshold_level <= log_success || impl.entry_in_progress;
}

bool unit_test_log_t::needs_elapsed_time() const { return shows_unit_events(); }

void unit_test_log_t::set_format(output_format of) {
    if (s_log_impl().entry_in_progress)
        return;
    if (of == output_hrf)
        set_formatter(new output::compiler_log_formatter);
    else
        set_formatter(new output::xml_log_formatter);
}

void unit_test_log_t::set_formatter(unit_test_log_formatter* fmt) {
    unit_test_log_impl& impl = s_log_impl();
    // Without a formatter every later event would crash the run; and the
    // installed one must not be deleted by installing it again.
    if (!fmt || fmt == impl.formatter.get())
        return;
    // An entry the old formatter started is finished there, so its output
    // stays whole; the entry itself stays open, and its next piece starts it
    // again in the new formatter, with the same entry data.
    if (impl.formatter_entry_open) {
        ut_detail::scoped_stream_format format(impl.target);
        impl.formatter->log_entry_finish(impl.stream());
        impl.formatter_entry_open = false;
        impl.restart_in_new_formatter = true;
    }
    impl.formatter.reset(fmt);
}

// ---- entry writing

unit_test_log_t& unit_test_log_t::operator<<(log::begin const&) {
    unit_test_log_impl& impl = s_log_impl();
    close_entry(impl);
    impl.entry_data.file_name.clear();
    impl.entry_data.line_num = 0;
    impl.entry_data.level = log_nothing;
    return *this;
}

unit_test_log_t& unit_test_log_t::operator<<(log::end const&) {
    close_entry(s_log_impl());
    return *this;
}

unit_test_log_t& unit_test_log_t::operator<<(log::file const& f) {
    std::string& file_name = s_log_impl().entry_data.file_name;
    file_name.assign(f.m_file_name.begin(), f.m_file_name.end());
    std::transform(file_name.begin(), file_name.end(), file_name.begin(), &set_unix_slash);
    return *this;
}

unit_test_log_t& unit_test_log_t::operator<<(log::line const& l) {
    s_log_impl().entry_data.line_num = l.m_line_num;
    return *this;
}

unit_test_log_t& unit_test_log_t::operator<<(log::checkpoint const& cp) {
    unit_test_log_impl& impl = s_log_impl();
    impl.checkpoint_data.message.assign(cp.m_message.begin(), cp.m_message.end());
    impl.checkpoint_data.file_name = impl.entry_data.file_name;
    impl.checkpoint_data.line_num = impl.entry_data.line_num;
    return *this;
}

unit_test_log_t& unit_test_log_t::operator<<(log_level lev) {
    s_log_impl().entry_data.level = lev;
    return *this;
}

unit_test_log_t& unit_test_log_t::operator<<(const_string value) {
    unit_test_log_impl& impl = s_log_impl();
    if (impl.entry_data.level < impl.threshold_level)
        return *this;
    if (value.empty() && (impl.entry_in_progress || !opens_without_text(impl.entry_data.level)))
        return *this;
    // The formatter is given the start with the entry's first piece, or with
    // the first one after set_formatter; a level with no entry type never.
    bool starts = false;
    unit_test_log_formatter::log_entry_types type = unit_test_log_formatter::entry_info;
    if (!impl.entry_in_progress) {
        set_entry_in_progress(impl, true);
        starts = entry_type_of(impl.entry_data.level, type);
    } else if (impl.restart_in_new_formatter) {
        impl.restart_in_new_formatter = false;
        starts = entry_type_of(impl.entry_data.level, type);
    }
    if (!starts && !impl.formatter_entry_open)
        return *this;
    ut_detail::scoped_stream_format format(impl.target);
    if (starts) {
        impl.formatter->log_entry_start(impl.stream(), impl.entry_data, type);
        impl.formatter_entry_open = true;
    }
    if (!value.empty())
        impl.formatter->log_entry_value(impl.stream(), value);
    return *this;
}

ut_detail::entry_value_collector unit_test_log_t::operator()(log_level lev) {
    *this << lev;
    return ut_detail::entry_value_collector();
}

} // namespace unit_test
} // namespace ravix
