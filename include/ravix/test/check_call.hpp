// The typed way into check_impl: one table gives, for each check type, the
// texts its layout reads, in their order, and the level its entry is logged
// at; call_check_impl accepts exactly those texts, so a missing, extra or
// swapped text is a compile error instead of a garbage read.
#ifndef RAVIX_TEST_CHECK_CALL_HPP
#define RAVIX_TEST_CHECK_CALL_HPP

#include <ravix/test/index_list.hpp>
#include <ravix/test/test_tools.hpp>

#include <cstddef>
#include <type_traits>

namespace ravix {
namespace test_tools {
namespace tt_detail {

// What each variable text of a check is; only its own kind converts to it.
struct expression_text {
    explicit expression_text(char const* t) : text(t) {}
    char const* text;
};
struct value_text {
    explicit value_text(char const* t) : text(t) {}
    char const* text;
};
// A place the layout skips.
struct unread_text {
    char const* text = "";
};
// One argument of check_predicate_with_args.
struct argument_text {
    char const* expression;
    char const* value;
};

template <typename... Texts> struct text_list {};

enum entry_level {
    at_tool_level,    // by the tool level, as passed or failed
    at_message_level, // always log_message
    as_checkpoint,    // no entry: recorded as the last checkpoint
    not_logged        // a type outside the table
};

template <typename Texts, entry_level Level = at_tool_level> struct check_type_row {
    typedef Texts texts;
    static entry_level const level = Level;
};

typedef text_list<expression_text, value_text, expression_text, value_text> comparison_texts;

// The table of check types.
template <check_type CT> struct check_type_info;
template <> struct check_type_info<check_predicate> : check_type_row<text_list<>> {};
template <> struct check_type_info<check_with_message> : check_type_row<text_list<>> {};
template <> struct check_type_info<check_equal> : check_type_row<comparison_texts> {};
template <>
struct check_type_info<check_close>
    : check_type_row<text_list<expression_text, value_text, expression_text, value_text,
                               unread_text, value_text>> {};
template <>
struct check_type_info<check_small>
    : check_type_row<text_list<expression_text, value_text, unread_text, value_text>> {};
template <>
struct check_type_info<check_bitwise_equal>
    : check_type_row<text_list<expression_text, expression_text>> {};
template <>
struct check_type_info<plain_message> : check_type_row<text_list<>, at_message_level> {};
template <> struct check_type_info<set_checkpoint> : check_type_row<text_list<>, as_checkpoint> {};
// Its texts are pairs of argument_text, as many as the arguments.
template <>
struct check_type_info<check_predicate_with_args> : check_type_row<text_list<argument_text>> {};
template <>
struct check_type_info<check_equal_collections>
    : check_type_row<
          text_list<expression_text, expression_text, expression_text, expression_text>> {};
template <> struct check_type_info<check_ne> : check_type_row<comparison_texts> {};
template <> struct check_type_info<check_lt> : check_type_row<comparison_texts> {};
template <> struct check_type_info<check_le> : check_type_row<comparison_texts> {};
template <> struct check_type_info<check_gt> : check_type_row<comparison_texts> {};
template <> struct check_type_info<check_ge> : check_type_row<comparison_texts> {};

// The table's level column for a check type known only when running.
entry_level entry_level_of(check_type ct);

template <check_type CT, typename... Texts>
void call_check_impl(predicate_result const& pr, basic_wrap_stringstream<char>& description,
                     unit_test::const_string file_name, unsigned line_num, tool_level tl,
                     Texts... texts) {
    static_assert(std::is_same<text_list<Texts...>, typename check_type_info<CT>::texts>::value,
                  "the texts of this check type, in the order of its row in the table");
    check_impl(pr, description, file_name, line_num, tl, CT, 0u, texts.text...);
}

template <std::size_t N, std::size_t... I>
void call_check_impl_with_args(predicate_result const& pr,
                               basic_wrap_stringstream<char>& description,
                               unit_test::const_string file_name, unsigned line_num, tool_level tl,
                               argument_text const* args, index_list<I...>) {
    check_impl(pr, description, file_name, line_num, tl, check_predicate_with_args,
               static_cast<unsigned>(N),
               args[I / 2].*(I % 2 ? &argument_text::value : &argument_text::expression)...);
}

// check_predicate_with_args, with N arguments.
template <std::size_t N>
void call_check_impl_with_args(predicate_result const& pr,
                               basic_wrap_stringstream<char>& description,
                               unit_test::const_string file_name, unsigned line_num, tool_level tl,
                               argument_text const* args) {
    call_check_impl_with_args<N>(pr, description, file_name, line_num, tl, args,
                                 make_index_list<2 * N>());
}

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
