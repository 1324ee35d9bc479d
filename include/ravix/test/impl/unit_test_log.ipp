// Stand-in log manager: accepts every call and writes nothing. Replaced by
// the real log.
#include <ravix/test/unit_test_log.hpp>

namespace ravix {
namespace unit_test {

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

void unit_test_log_t::test_start(unsigned long) {}
void unit_test_log_t::test_finish() {}
void unit_test_log_t::test_aborted() {}
void unit_test_log_t::test_unit_start(test_unit const&) {}
void unit_test_log_t::test_unit_finish(test_unit const&, unsigned long) {}
void unit_test_log_t::test_unit_skipped(test_unit const&) {}
void unit_test_log_t::test_unit_aborted(test_unit const&) {}
void unit_test_log_t::assertion_result(bool) {}
void unit_test_log_t::exception_caught(execution_exception const&) {}
void unit_test_log_t::set_stream(std::ostream&) {}
void unit_test_log_t::set_threshold_level(log_level) {}
void unit_test_log_t::set_format(output_format) {}
void unit_test_log_t::set_formatter(unit_test_log_formatter* fmt) { delete fmt; }
unit_test_log_t& unit_test_log_t::operator<<(log::begin const&) { return *this; }
unit_test_log_t& unit_test_log_t::operator<<(log::end const&) { return *this; }
unit_test_log_t& unit_test_log_t::operator<<(log::file const&) { return *this; }
unit_test_log_t& unit_test_log_t::operator<<(log::line const&) { return *this; }
unit_test_log_t& unit_test_log_t::operator<<(log::checkpoint const&) { return *this; }
unit_test_log_t& unit_test_log_t::operator<<(log_level) { return *this; }
unit_test_log_t& unit_test_log_t::operator<<(const_string) { return *this; }
ut_detail::entry_value_collector unit_test_log_t::operator()(log_level) {
    return ut_detail::entry_value_collector();
}

} // namespace unit_test
} // namespace ravix
