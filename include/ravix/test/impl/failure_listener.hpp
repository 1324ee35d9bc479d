// The internal hook that hands every failed check's full text and location to
// one listener, whatever the log threshold; unset, failed checks ignore it.
#ifndef RAVIX_TEST_IMPL_FAILURE_LISTENER_HPP
#define RAVIX_TEST_IMPL_FAILURE_LISTENER_HPP

#include <ravix/test/basic_cstring.hpp>

#include <string>

namespace ravix {
namespace test_tools {
namespace tt_detail {

class failure_listener {
public:
    // fatal: the check ends the test case. message is the text the log
    // would show after the location and level.
    virtual void check_failed(unit_test::const_string file_name, unsigned line_num, bool fatal,
                              std::string const& message) = 0;

protected:
    ~failure_listener() {}
};

// Null unless the one listener is installed; read on failed checks only.
extern failure_listener* s_failure_listener;
// While check_impl writes a failed check's entry for the listener, the log
// also appends every piece of it here, shown or not.
extern std::string* s_failed_check_text;

inline void install_failure_listener(failure_listener* l) { s_failure_listener = l; }

// Around the writing of one entry in check_impl: collects the entry's text
// when the check failed and a listener is installed, and hands it over.
class failed_check_capture {
public:
    failed_check_capture(bool failed, unit_test::const_string file_name, unsigned line_num,
                         bool fatal)
        : m_active(failed && s_failure_listener != nullptr), m_file_name(file_name),
          m_line_num(line_num), m_fatal(fatal), m_previous(nullptr) {
        if (m_active) {
            m_previous = s_failed_check_text;
            s_failed_check_text = &m_text;
        }
    }
    ~failed_check_capture() {
        if (m_active)
            s_failed_check_text = m_previous;
    }
    void entry_written() {
        if (!m_active)
            return;
        s_failed_check_text = m_previous;
        m_active = false;
        if (s_failure_listener)
            s_failure_listener->check_failed(m_file_name, m_line_num, m_fatal, m_text);
    }

    failed_check_capture(failed_check_capture const&) = delete;
    failed_check_capture& operator=(failed_check_capture const&) = delete;

private:
    bool m_active;
    unit_test::const_string m_file_name;
    unsigned m_line_num;
    bool m_fatal;
    std::string* m_previous;
    std::string m_text;
};

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
