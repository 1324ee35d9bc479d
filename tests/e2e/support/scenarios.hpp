// Modules that hold several trees pick one by their first argument.
#ifndef RAVIX_TEST_E2E_SCENARIOS_HPP
#define RAVIX_TEST_E2E_SCENARIOS_HPP

#include <ravix/test/unit_test_suite.hpp>

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace e2e {

struct scenario {
    char const* name;
    ravix::unit_test::test_suite* (*build)();
};

// An unknown name is a setup error, reported by main with 200.
template <std::size_t N>
ravix::unit_test::test_suite* build_scenario(scenario const (&scenarios)[N], int argc,
                                             char* argv[]) {
    for (scenario const& s : scenarios)
        if (argc > 1 && std::strcmp(argv[1], s.name) == 0)
            return s.build();
    throw std::logic_error("unknown scenario");
}

} // namespace e2e

#endif
