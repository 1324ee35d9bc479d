// The monitored call's terminate handler: the description the standard
// library writes, written again for every termination, then abort.
#include <ravix/test/impl/terminate_description.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <cxxabi.h>

namespace ravix {
namespace detail {

namespace {

// Set by the handler when an exception was active: std::terminate had begun
// a catch of it that the jump back never ends.
bool s_catch_left_open = false;

void write_terminate_description() {
    std::type_info const* type = abi::__cxa_current_exception_type();
    if (!type) {
        std::fputs("terminate called without an active exception\n", stderr);
        return;
    }
    s_catch_left_open = true;
    int status = -1;
    char* const demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::fprintf(stderr, "terminate called after throwing an instance of '%s'\n",
                 status == 0 ? demangled : type->name());
    std::free(demangled);
    try {
        throw;
    } catch (std::exception const& ex) {
        std::fprintf(stderr, "  what():  %s\n", ex.what());
    } catch (...) {
    }
}

[[noreturn]] void describing_terminate_handler() {
    write_terminate_description();
    std::abort();
}

} // namespace

terminate_description::terminate_description()
    : m_previous(std::set_terminate(&describing_terminate_handler)) {}

terminate_description::~terminate_description() { std::set_terminate(m_previous); }

void terminate_description::reset_after_jump() {
    if (!s_catch_left_open)
        return;
    s_catch_left_open = false;
    abi::__cxa_end_catch();
}

} // namespace detail
} // namespace ravix
