// The JUnit classname of a suite path: dots and backslashes inside names are
// escaped, so different paths never share a classname.
#include <ravix/test/impl/junit_document.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ravix::unit_test::ut_detail::junit_classname;

TEST(junit_classname, escapes_dots_and_backslashes_inside_names) {
    struct {
        std::vector<std::string> names;
        char const* classname;
    } const cases[] = {
        {{"master", "a", "b"}, "master.a.b"},
        {{"master", "a.b"}, "master.a\\.b"},
        {{"master", "a\\", "b"}, "master.a\\\\.b"},
        {{"master", "a\\.b"}, "master.a\\\\\\.b"},
        {{"m.x"}, "m\\.x"},
        {{"", "a"}, ".a"},
        {{}, ""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(junit_classname(c.names), c.classname) << c.classname;
}
