// index_list<0, 1, ... N - 1>: the indices of a pack, as std::index_sequence
// gives them, without <utility>.
#ifndef RAVIX_TEST_INDEX_LIST_HPP
#define RAVIX_TEST_INDEX_LIST_HPP

#include <cstddef>

namespace ravix {
namespace test_tools {
namespace tt_detail {

template <std::size_t... I> struct index_list {};

template <std::size_t N, std::size_t... I>
struct index_list_of : index_list_of<N - 1, N - 1, I...> {};
template <std::size_t... I> struct index_list_of<0, I...> { typedef index_list<I...> type; };

template <std::size_t N> using make_index_list = typename index_list_of<N>::type;

} // namespace tt_detail
} // namespace test_tools
} // namespace ravix

#endif
