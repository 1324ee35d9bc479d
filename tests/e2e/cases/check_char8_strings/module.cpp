// UTF-8 strings of char8_t compare by content and show as the text they
// hold; bytes that are no valid UTF-8 show as \u00XX.
#include <ravix/test/unit_test.hpp>

#include <string>
#include <string_view>

using namespace ravix::unit_test;

namespace {

void char8_strings() {
    std::u8string const word = u8"h\u00e9llo";
    RAVIX_CHECK_EQUAL(word.c_str(), u8"h\u00e9llo");
    RAVIX_CHECK_EQUAL(word, u8"h\u00e9llo");
    RAVIX_CHECK_LT(word.c_str(), u8"i");
    // failing
    RAVIX_CHECK_EQUAL(word.c_str(), u8"hello");
    RAVIX_CHECK_EQUAL(word, std::u8string(u8"hallo"));
    RAVIX_CHECK_EQUAL(std::u8string_view(word), std::u8string_view(u8"h"));
    char8_t const broken[] = {u8'a', 0xC3, u8'b', 0xFF, 0};
    RAVIX_CHECK_EQUAL(broken, u8"ab");
    char8_t const* const none = nullptr;
    RAVIX_CHECK_EQUAL(word, none);
    // char16_t strings, whose operator<< C++20 removed
    RAVIX_CHECK_EQUAL(u"\u00e9", u"e");
}

} // namespace

test_suite* init_unit_test_suite(int, char*[]) {
    test_suite* master = RAVIX_TEST_SUITE("char8");
    master->add(RAVIX_TEST_CASE(&char8_strings));
    return master;
}
