// The listing of test cases by path, for people and tools that run them one
// by one.
#include <ravix/test/impl/test_listing.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/impl/test_selection_internal.hpp>
#include <ravix/test/unit_test_parameters.hpp>
#include <ravix/test/unit_test_suite.hpp>

#include <algorithm>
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

// Labels hold for the unit that carries them and everything below it.
void add_labels(std::vector<std::string>& labels, unsigned long id) {
    if (std::vector<std::string> const* own = ut_detail::labels_of(id))
        for (std::string const& label : *own)
            if (std::find(labels.begin(), labels.end(), label) == labels.end())
                labels.push_back(label);
}

void list_below(std::ostream& os, test_suite const& suite, std::string& path,
                std::vector<std::string> const& inherited, bool with_labels) {
    std::size_t const length = path.size();
    for (unsigned long child : suite.children) {
        test_unit const& tu = framework::get(child, unit_type_any);
        if (length != 0)
            path += '/';
        append_escaped(path, tu.name);
        std::vector<std::string> labels(inherited);
        add_labels(labels, child);
        if (tu.type != unit_type_case)
            list_below(os, static_cast<test_suite const&>(tu), path, labels, with_labels);
        else if (with_labels && !labels.empty()) {
            std::string line = path;
            char separator = '\t';
            for (std::string const& label : labels) {
                line += separator;
                line += '@';
                append_escaped(line, label);
                separator = ' ';
            }
            os << line << '\n';
        } else
            os << path << '\n';
        path.resize(length);
    }
}

// Characters that would cut a line or a CMake list apart.
void append_percent_encoded(std::string& out, std::string const& text) {
    static char const hex[] = "0123456789ABCDEF";
    for (char const c : text) {
        if (c == '%' || c == '\n' || c == '\r' || c == '\t' || c == ';' || c == '[' || c == ']') {
            unsigned char const u = static_cast<unsigned char>(c);
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
}

// A filter naming an empty name would name its whole suite: take every unit
// of the suite instead, less each sibling that has a name.
std::string filter_for_empty_name(test_suite const& suite, std::string const& suite_filter) {
    std::string const below = suite_filter.empty() ? std::string() : suite_filter + "/";
    std::string filter = below + "*";
    for (unsigned long child : suite.children) {
        test_unit const& sibling = framework::get(child, unit_type_any);
        if (!sibling.name.empty()) {
            filter += ",!" + below;
            append_escaped(filter, sibling.name);
        }
    }
    return filter;
}

// suite_filter and suite_path are the suite's own, empty for the master.
// A test case's labels follow its path, a tab before each.
void list_below_for_ctest(std::ostream& os, test_suite const& suite,
                          std::string const& suite_filter, std::string const& suite_path,
                          std::vector<std::string> const& inherited) {
    for (unsigned long child : suite.children) {
        test_unit const& tu = framework::get(child, unit_type_any);
        std::string filter = suite_filter.empty() ? std::string() : suite_filter + "/";
        append_escaped(filter, tu.name);
        std::string const path = (suite_path.empty() ? std::string() : suite_path + "/") + tu.name;
        std::vector<std::string> labels(inherited);
        add_labels(labels, child);
        if (tu.type != unit_type_case) {
            list_below_for_ctest(os, static_cast<test_suite const&>(tu), filter, path, labels);
            continue;
        }
        std::string line;
        append_percent_encoded(line, tu.name.empty() ? filter_for_empty_name(suite, suite_filter)
                                                     : filter);
        line += '\t';
        append_percent_encoded(line, path);
        for (std::string const& label : labels) {
            line += '\t';
            append_percent_encoded(line, label);
        }
        os << line << '\n';
    }
}

} // namespace

namespace ut_detail {

void list_test_cases(std::ostream& os, test_suite const& master) {
    std::string path;
    std::vector<std::string> labels;
    add_labels(labels, master.id);
    list_below(os, master, path, labels, runtime_config::list_content_with_labels());
    os.flush();
}

void list_test_cases_for_ctest(std::ostream& os, test_suite const& master) {
    os << "\nravix-test-listing-begin\n";
    std::vector<std::string> labels;
    add_labels(labels, master.id);
    list_below_for_ctest(os, master, std::string(), std::string(), labels);
    os << "ravix-test-listing-end\n";
    os.flush();
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix
