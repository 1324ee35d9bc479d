// Stand-in execution monitor: calls the callable and translates nothing but
// a quiet abort. Replaced by the signal-catching monitor.
#include <ravix/test/execution_monitor.hpp>

namespace ravix {

execution_monitor::execution_monitor() : m_call_wrapper(nullptr) {}

execution_monitor::~execution_monitor() { delete m_call_wrapper; }

int execution_monitor::execute(unit_test::callback0<int> const& F, bool catch_system_errors,
                               int timeout) {
    try {
        return catch_signals(F, catch_system_errors, timeout);
    } catch (execution_aborted const&) {
        return 0;
    } catch (execution_exception const&) {
        throw;
    } catch (...) {
        throw execution_exception(execution_exception::cpp_exception_failure, "unknown type");
    }
}

int execution_monitor::catch_signals(unit_test::callback0<int> const& F, bool, int) {
    return m_call_wrapper ? m_call_wrapper->call(F) : F();
}

void detect_memory_leak(long) {}

} // namespace ravix
