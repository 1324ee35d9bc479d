// The table of suite fixtures and the reason their failures give.
#include <ravix/test/impl/suite_fixture_internal.hpp>

#include <map>
#include <vector>

namespace ravix {
namespace unit_test {
namespace ut_detail {

namespace {
std::map<unsigned long, std::vector<suite_fixture>>& s_fixtures_impl() {
    static std::map<unsigned long, std::vector<suite_fixture>> the_inst;
    return the_inst;
}

char const*& s_failed_reason_impl() {
    static char const* the_inst = nullptr;
    return the_inst;
}
} // namespace

void add_suite_fixture(unsigned long suite_id, suite_fixture fixture) {
    s_fixtures_impl()[suite_id].push_back(fixture);
}

std::vector<suite_fixture> const* suite_fixtures_of(unsigned long suite_id) {
    if (s_fixtures_impl().empty())
        return nullptr;
    auto const found = s_fixtures_impl().find(suite_id);
    return found == s_fixtures_impl().end() ? nullptr : &found->second;
}

char const* failed_fixture_reason() { return s_failed_reason_impl(); }
void set_failed_fixture_reason(char const* reason) { s_failed_reason_impl() = reason; }

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
