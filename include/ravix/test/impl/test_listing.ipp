// The listing of test cases by path, for people and tools that run them one
// by one.
#include <ravix/test/framework.hpp>
#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace ravix {
namespace unit_test {

namespace {

void append_escaped(std::string& path, std::string const& name) {
    for (char const c : name) {
        if (ut_detail::is_filter_special(c))
            path += '\\';
        path += c;
    }
}

void list_below(std::ostream& os, test_suite const& suite, std::string& path) {
    std::size_t const length = path.size();
    for (unsigned long child : suite.children) {
        test_unit const& tu = framework::get(child, unit_type_any);
        if (length != 0)
            path += '/';
        append_escaped(path, tu.name);
        if (tu.type == unit_type_case)
            os << path << '\n';
        else
            list_below(os, static_cast<test_suite const&>(tu), path);
        path.resize(length);
    }
}

} // namespace

namespace ut_detail {

void list_test_cases(std::ostream& os, test_suite const& master) {
    std::string path;
    list_below(os, master, path);
    os.flush();
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
