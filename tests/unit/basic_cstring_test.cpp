// Construction, comparison and stream insertion of text ranges.
#include <ravix/test/basic_cstring.hpp>

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

using ravix::unit_test::const_string;

// Checks how const_string is built from null, empty and bounded text, how it compares, and how it
// pads in a stream.
TEST(basic_cstring, null_and_empty_texts_are_empty_ranges) {
    const_string from_null(static_cast<char const*>(nullptr));
    const_string from_empty("");
    EXPECT_TRUE(from_null.is_empty());
    EXPECT_TRUE(from_empty.is_empty());
    EXPECT_NE(from_null.begin(), nullptr);
    EXPECT_EQ(from_null, from_empty);
}

TEST(basic_cstring, views_strings_and_pointer_ranges) {
    std::string const owner = "hello";
    const_string s(owner);
    EXPECT_EQ(s.size(), 5u);
    EXPECT_EQ(s[1], 'e');
    // Pointer and length take four characters; the pointer pair below excludes its end, so offsets
    // 1 to 3 give "el".
    EXPECT_EQ(const_string(owner.data(), 4), const_string("hell"));
    EXPECT_EQ(const_string(owner.data() + 1, owner.data() + 3), const_string("el"));
    EXPECT_NE(s, const_string("hellO"));
}

TEST(basic_cstring, stream_insertion_honours_width_and_fill) {
    std::ostringstream os;
    // setw lasts for one insertion, so it is repeated. Empty text still takes four fill
    // characters.
    os << const_string("ab") << '|' << std::setw(4) << const_string("") << '|' << std::setw(4)
       << std::left << const_string("x") << '|';
    EXPECT_EQ(os.str(), "ab|    |x   |");
}
