// RAVIX_INFO and RAVIX_CAPTURE: context shown with every failed check and
// every caught exception or signal while the scope that declares it lasts.
#ifndef RAVIX_TEST_CHECK_CONTEXT_HPP
#define RAVIX_TEST_CHECK_CONTEXT_HPP

#include <ravix/test/check_comparison.hpp>
#include <ravix/test/export.hpp>
#include <ravix/test/print_log_value.hpp>
#include <ravix/test/text_stream.hpp>

#include <iosfwd>

namespace ravix {
namespace test_tools {
namespace tt_detail {

typedef void (*context_writer)(std::ostream& os, void const* write);

// The library keeps the texts, written when the scope opens: a signal jumps
// past the scope's destructor, and the texts must still be there to report.
RAVIX_TEST_API unsigned context_open(context_writer writer, void const* write);
RAVIX_TEST_API void context_close(unsigned index);

class context_scope {
public:
    template <typename F>
    explicit context_scope(F const& write) : m_index(context_open(&call<F>, &write)) {}
    ~context_scope() { context_close(m_index); }
    context_scope(context_scope const&) = delete;
    context_scope& operator=(context_scope const&) = delete;

private:
    template <typename F> static void call(std::ostream& os, void const* write) {
        (*static_cast<F const*>(write))(os);
    }

    unsigned m_index;
};

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#define RAVIX_TT_CONTEXT_JOIN_I(a, b) a##b
#define RAVIX_TT_CONTEXT_JOIN(a, b) RAVIX_TT_CONTEXT_JOIN_I(a, b)
#define RAVIX_TT_CONTEXT(...)                                                                      \
    ::ravix::test_tools::tt_detail::context_scope const RAVIX_TT_CONTEXT_JOIN(                     \
        ravix_context_, __LINE__)(__VA_ARGS__)

// Context made of a << chain: RAVIX_INFO("reading " << path).
#define RAVIX_INFO(m)                                                                              \
    RAVIX_TT_CONTEXT([&](std::ostream& ravix_os_) {                                                \
        ::ravix::test_tools::tt_detail::text_stream(ravix_os_) << m;                               \
    })
// Context "name = value", the value shown as a failed check shows it.
#define RAVIX_CAPTURE(v)                                                                           \
    RAVIX_TT_CONTEXT([&](std::ostream& ravix_os_) {                                                \
        ::ravix::test_tools::tt_detail::print_text(ravix_os_, #v " = ");                           \
        ::ravix::test_tools::tt_detail::print_with_printer_of(                                     \
            ravix_os_, ::ravix::test_tools::tt_detail::operand(v));                                \
    })

#endif
