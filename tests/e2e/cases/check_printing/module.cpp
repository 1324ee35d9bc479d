// How failed checks show values of the common types: each check fails, so
// that its values appear in the log.
#include <ravix/test/unit_test.hpp>

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace ravix::unit_test;

namespace {

enum colour { red = 1, green = 2 };
enum class small : signed char { low = -3, high = 120 };

struct point {
    int x;
    int y;
    bool operator==(point const& o) const { return x == o.x && y == o.y; }
};

// A range with an operator<< of its own: the operator wins.
struct word_list : std::vector<std::string> {
    using std::vector<std::string>::vector;
};
std::ostream& operator<<(std::ostream& os, word_list const& w) {
    return os << w.size() << " words";
}

// A type with begin and end whose user chose its form with print_log_value.
struct digits : std::vector<int> {
    using std::vector<int>::vector;
};

// Looks like a smart pointer, but its own operator<< wins.
struct handle {
    typedef int element_type;
    int* get() const { return nullptr; }
    int id;
    bool operator==(handle const& o) const { return id == o.id; }
};
std::ostream& operator<<(std::ostream& os, handle const& h) { return os << "handle #" << h.id; }

} // namespace

template <> struct ravix::test_tools::tt_detail::print_log_value<digits> {
    void operator()(std::ostream& os, digits const& d) {
        for (int v : d)
            os << v;
    }
};

namespace {

void characters_and_pointers() {
    signed char const sc = -5;
    unsigned char const uc = 65;
    RAVIX_CHECK_EQUAL(sc, static_cast<signed char>(7));
    RAVIX_CHECK_EQUAL(uc, static_cast<unsigned char>(66));
    std::unique_ptr<int> const none;
    std::shared_ptr<int> const shared_none;
    // Both null pointers read alike (a set one would show its address).
    RAVIX_CHECK_NE(none, nullptr);
    RAVIX_CHECK_NE(shared_none, nullptr);
}

void ranges() {
    std::vector<int> const three = {1, 2, 3};
    std::vector<int> const other = {1, 2, 4};
    RAVIX_CHECK_EQUAL(three, other);
    std::vector<int> const empty;
    RAVIX_CHECK_EQUAL(empty, three);
    std::vector<int> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(i);
    std::vector<int> const sixteen(many.begin(), many.begin() + 16);
    RAVIX_CHECK_EQUAL(many, sixteen);
    std::list<std::string> const words = {"a", "b"};
    std::set<char> const letters = {'x', 'y'};
    RAVIX_CHECK(words.empty());
    RAVIX_CHECK_EQUAL(words, std::list<std::string>{"a"});
    RAVIX_CHECK_EQUAL(letters, std::set<char>{'x'});
}

void pairs_tuples_and_optionals() {
    RAVIX_CHECK_EQUAL(std::make_pair(1, std::string("one")), std::make_pair(2, std::string("two")));
    RAVIX_CHECK_EQUAL(std::make_tuple(1, 'c', 2.5), std::make_tuple(1, 'd', 2.5));
    RAVIX_CHECK_EQUAL(std::tuple<>(), std::tuple<>()); // passes
    std::optional<int> const some = 4;
    std::optional<int> const none;
    RAVIX_CHECK_EQUAL(some, none);
    RAVIX_CHECK_EQUAL(none, std::optional<int>(5));
}

void enumerations() {
    RAVIX_CHECK_EQUAL(red, green);
    RAVIX_CHECK_EQUAL(small::low, small::high);
}

void nested_values() {
    std::vector<std::pair<int, char>> const pairs = {{1, 'a'}, {2, '\n'}};
    RAVIX_CHECK_EQUAL(pairs, (std::vector<std::pair<int, char>>{{1, 'a'}}));
    std::map<std::string, std::vector<int>> const table = {{"odd", {1, 3}}, {"even", {2}}};
    RAVIX_CHECK_EQUAL(table, (std::map<std::string, std::vector<int>>{}));
    std::optional<std::vector<std::optional<int>>> const deep =
        std::vector<std::optional<int>>{1, std::nullopt};
    RAVIX_CHECK_EQUAL(deep, std::nullopt);
    // A character switches its printer to hexadecimal; the next element
    // is back in decimal.
    RAVIX_CHECK_EQUAL(std::make_tuple('\n', 10, static_cast<unsigned char>(10), 10),
                      std::make_tuple('\n', 10, static_cast<unsigned char>(10), 11));
}

void users_choose_the_form() {
    RAVIX_CHECK_EQUAL((word_list{"a", "b"}), (word_list{"a"}));
    RAVIX_CHECK_EQUAL((digits{1, 2, 3}), (digits{1, 2}));
    RAVIX_CHECK_EQUAL((handle{1}), (handle{2}));
    RAVIX_CHECK_EQUAL((point{1, 2}), (point{1, 3})); // no form at all
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("printing");
    master->add(RAVIX_TEST_CASE(&characters_and_pointers));
    master->add(RAVIX_TEST_CASE(&ranges));
    master->add(RAVIX_TEST_CASE(&pairs_tuples_and_optionals));
    master->add(RAVIX_TEST_CASE(&enumerations));
    master->add(RAVIX_TEST_CASE(&nested_values));
    master->add(RAVIX_TEST_CASE(&users_choose_the_form));
    return master;
}
