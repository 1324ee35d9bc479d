// The values both files of the module show, and the checks that show them.
#include <array>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace shown {
// The checks also use tone(2), which has no enumerator. It is a valid value, since a scoped
// enumeration has int as its underlying type unless told otherwise.
enum class tone { low = 1 };
// The fixed underlying type char makes mark('+') valid too, though only star is named.
enum mark : char { star = '*' };
// Compared by id alone: 1 against 2 fails, and the operator<< below writes both sides.
struct named {
    int id;
    bool operator==(named const& o) const { return id == o.id; }
};
// Declared here so that both files see the operator before their checks and choose the same
// printer for named. <iosfwd> is enough for a declaration; the one definition, in module.cpp,
// serves both files.
std::ostream& operator<<(std::ostream& os, named const& n); // in module.cpp
// Has neither operator== nor operator<<, so the comparison with 6 goes through the conversion to
// int: 5 against 6 fails.
struct count {
    operator int() const { return 5; }
};
// Never equal, even to itself, so a check for equality always fails and the log must show a type
// that has no operator<<.
struct opaque {
    bool operator==(opaque const&) const { return false; }
};
} // namespace shown

// One failed check per form, each a line of the log.
#define SHOWN_VALUES_CHECKS()                                                                      \
    RAVIX_CHECK_EQUAL((std::vector<int>{1, 2}), (std::vector<int>{1}));                            \
    RAVIX_CHECK_EQUAL((std::array<int, 2>{{3, 4}}), (std::array<int, 2>{{3, 5}}));                 \
    RAVIX_CHECK_EQUAL(std::string("text"), "other");                                               \
    RAVIX_CHECK_EQUAL(std::string_view("view"), "other");                                          \
    RAVIX_CHECK_EQUAL(std::u16string(u"\u00e9t\u00e9"), std::u16string(u"hiver"));                 \
    RAVIX_CHECK_EQUAL(std::optional<int>(4), std::nullopt);                                        \
    RAVIX_CHECK_EQUAL(std::make_pair(1, std::string("one")),                                       \
                      std::make_pair(2, std::string("two")));                                      \
    RAVIX_CHECK_EQUAL(std::make_tuple('a', 2.5, true), std::make_tuple('b', 0.1 + 0.2, false));    \
    RAVIX_CHECK_NE(std::unique_ptr<int>(), nullptr);                                               \
    RAVIX_CHECK_NE(std::shared_ptr<int>(), nullptr);                                               \
    RAVIX_CHECK_EQUAL(shown::tone::low, shown::tone(2));                                           \
    RAVIX_CHECK_EQUAL(shown::star, shown::mark('+'));                                              \
    RAVIX_CHECK_EQUAL(shown::named{1}, shown::named{2});                                           \
    RAVIX_CHECK_EQUAL(shown::count(), 6);                                                          \
    RAVIX_CHECK_EQUAL(shown::opaque(), shown::opaque());                                           \
    RAVIX_CHECK_EQUAL(L"wide", L"other");                                                          \
    RAVIX_CHECK_EQUAL(static_cast<unsigned char>(200), static_cast<unsigned char>(201))
