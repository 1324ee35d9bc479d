// The description of a termination, written again for every one.
#include <ravix/test/impl/terminate_description.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include <cxxabi.h>

namespace ravix {
namespace detail {

namespace {

// Set by the handler when an exception was active: std::terminate had begun
// a catch of it that the jump back never ends.
bool s_catch_left_open = false;

} // namespace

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

void reset_terminate_after_jump() {
    if (!s_catch_left_open)
        return;
    s_catch_left_open = false;
    abi::__cxa_end_catch();
}

} // namespace detail
} // namespace ravix
