// Data-driven and typed test cases: one declaration, one test case per
// element of a dataset or per type of a type list, and the datasets.
#ifndef RAVIX_TEST_DATA_TEST_CASE_HPP
#define RAVIX_TEST_DATA_TEST_CASE_HPP

#include <ravix/test/auto_unit_test.hpp>
#include <ravix/test/check_context.hpp>
#include <ravix/test/export.hpp>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// The datasets' and the declarations' shared code stays out of line: inlined
// into every declaration, it would make a file of them slow to compile.
#if defined(__GNUC__) || defined(__clang__)
#define RAVIX_DATA_NOINLINE __attribute__((noinline))
#else
#define RAVIX_DATA_NOINLINE
#endif

namespace ravix {
namespace unit_test {
namespace ut_detail {

template <typename Range>
using element_of = typename std::decay<decltype(*std::begin(std::declval<Range const&>()))>::type;

template <typename Range> std::vector<element_of<Range>> copy_of(Range const& range) {
    return std::vector<element_of<Range>>(std::begin(range), std::end(range));
}

template <typename... V, std::size_t... I>
std::vector<std::tuple<typename V::value_type...>>
zipped(std::tuple<V...> const& copies, std::size_t size, std::index_sequence<I...>) {
    std::vector<std::tuple<typename V::value_type...>> rows;
    rows.reserve(size);
    for (std::size_t row = 0; row < size; ++row)
        rows.push_back(std::make_tuple(std::get<I>(copies)[row]...));
    return rows;
}

template <typename... V, std::size_t... I>
std::vector<std::tuple<typename V::value_type...>> crossed(std::tuple<V...> const& copies,
                                                           std::index_sequence<I...>) {
    std::size_t const sizes[] = {std::get<I>(copies).size()...};
    std::size_t strides[sizeof...(I)];
    std::size_t total = 1;
    for (std::size_t k = sizeof...(I); k-- > 0;) {
        strides[k] = total;
        total *= sizes[k];
    }
    std::vector<std::tuple<typename V::value_type...>> rows;
    rows.reserve(total);
    for (std::size_t row = 0; row < total; ++row)
        rows.push_back(std::make_tuple(std::get<I>(copies)[row / strides[I] % sizes[I]]...));
    return rows;
}

} // namespace ut_detail

// Datasets: anything with begin and end serves; these make the others.
namespace data {

template <typename T> RAVIX_DATA_NOINLINE std::vector<T> values(std::initializer_list<T> list) {
    return std::vector<T>(list);
}
// An array: nothing to allocate or to destroy, so a declaration of listed
// values costs little more than a plain test case to compile.
template <typename T, typename... Rest>
std::array<typename std::decay<T>::type, 1 + sizeof...(Rest)> values(T&& first, Rest&&... rest) {
    return {{std::forward<T>(first), std::forward<Rest>(rest)...}};
}

// make(0), make(1), ... make(count - 1).
template <typename F>
RAVIX_DATA_NOINLINE
    std::vector<typename std::decay<decltype(std::declval<F const&>()(std::size_t()))>::type>
    generate(std::size_t count, F const& make) {
    std::vector<typename std::decay<decltype(make(std::size_t()))>::type> made;
    made.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        made.push_back(make(i));
    return made;
}

// Tuples of the elements at the same place of each range, which must all be
// of one size: other sizes fail the module at start-up.
template <typename... Ranges>
RAVIX_DATA_NOINLINE std::vector<std::tuple<ut_detail::element_of<Ranges>...>>
zip(Ranges const&... ranges) {
    auto const copies = std::make_tuple(ut_detail::copy_of(ranges)...);
    std::size_t const sizes[] = {
        static_cast<std::size_t>(std::distance(std::begin(ranges), std::end(ranges)))...};
    for (std::size_t size : sizes)
        if (size != sizes[0]) {
            ut_detail::dataset_error("data::zip of ranges of different sizes");
            return {};
        }
    return ut_detail::zipped(copies, sizes[0], std::index_sequence_for<Ranges...>());
}

// Tuples of every combination, the last range varying fastest.
template <typename... Ranges>
RAVIX_DATA_NOINLINE std::vector<std::tuple<ut_detail::element_of<Ranges>...>>
cartesian(Ranges const&... ranges) {
    return ut_detail::crossed(std::make_tuple(ut_detail::copy_of(ranges)...),
                              std::index_sequence_for<Ranges...>());
}

} // namespace data

// A type list for RAVIX_TYPED_TEST_CASE; any template of types serves, such
// as std::tuple.
template <typename... T> struct type_list {};

namespace ut_detail {

// What a registering macro leaves behind at namespace scope.
class auto_registered {
public:
    auto_registered() {}
};

// After the body of a dataset's element, or as an exception leaves it: a
// failed element keeps its value for the report.
RAVIX_TEST_API void element_ended(test_tools::tt_detail::context_writer write_sample,
                                  void const* sample, bool by_exception);

// The name of a type as written in C++, kept by the library for the run.
RAVIX_TEST_API char const* type_display_name(std::type_info const& type);

// A data-driven declaration: its elements, copied from its dataset at
// registration, and its body. Everything but the body is shared by every
// declaration of the same element type, which keeps each one cheap to
// compile.
template <typename Sample> struct dataset_declaration {
    std::vector<Sample> samples;
    void (*body)(Sample const&);

    static void destroy(void* declaration) {
        delete static_cast<dataset_declaration*>(declaration);
    }
    static void write_sample(std::ostream& os, void const* sample) {
        test_tools::tt_detail::print_text(os, "sample = ");
        test_tools::tt_detail::print_with_printer_of(
            os, test_tools::tt_detail::operand(*static_cast<Sample const*>(sample)));
    }
    RAVIX_DATA_NOINLINE static void run(void const* declaration, std::size_t index) {
        dataset_declaration const& d = *static_cast<dataset_declaration const*>(declaration);
        Sample const& sample = d.samples[index];
        auto const write = [&sample](std::ostream& os) { write_sample(os, &sample); };
        test_tools::tt_detail::context_scope const context(write);
        try {
            d.body(sample);
        } catch (...) {
            element_ended(&write_sample, &sample, true);
            throw;
        }
        element_ended(&write_sample, &sample, false);
    }
};

template <typename Sample, typename Range>
RAVIX_DATA_NOINLINE void assign_samples(void const* range, void* samples) {
    Range const& r = *static_cast<Range const*>(range);
    static_cast<std::vector<Sample>*>(samples)->assign(std::begin(r), std::end(r));
}

// Shared by the declarations of one element type; the library owns what it
// makes and destroys it at exit.
template <typename Sample>
RAVIX_DATA_NOINLINE auto_registered register_dataset(char const* name, char const* file,
                                                     unsigned line, auto_decorating decorating,
                                                     auto_dataset_fill fill, void const* make,
                                                     void (*body)(Sample const&)) {
    dataset_declaration<Sample>* const declaration = new dataset_declaration<Sample>();
    keep_declaration(declaration, &dataset_declaration<Sample>::destroy);
    declaration->body = body;
    open_elements(name, file, line);
    decorating();
    fill_dataset(fill, make, &declaration->samples);
    add_indexed_elements(&dataset_declaration<Sample>::run, declaration,
                         declaration->samples.size());
    return auto_registered();
}

template <typename Decl, typename Range>
auto_registered register_data_case(char const* name, char const* file, unsigned line,
                                   Range const& range, auto_decorating decorating) {
    typedef element_of<Range> sample_t;
    return register_dataset<sample_t>(name, file, line, decorating,
                                      &assign_samples<sample_t, Range>, &range,
                                      &Decl::template test_method<sample_t>);
}

template <typename Decl, typename List> struct typed_case_types;
template <typename Decl, template <typename...> class List, typename... Types>
struct typed_case_types<Decl, List<Types...>> {
    static void run(void const*, std::size_t index) {
        static void (*const bodies[])() = {&Decl::template test_method<Types>...};
        bodies[index]();
    }
};

template <typename Decl, template <typename...> class List, typename... Types>
auto_registered register_typed_case(char const* name, char const* file, unsigned line,
                                    auto_decorating decorating, List<Types...>*) {
    open_elements(name, file, line);
    decorating();
    char const* const names[] = {type_display_name(typeid(Types))...};
    for (std::size_t i = 0; i < sizeof...(Types); ++i)
        add_element(names[i], &typed_case_types<Decl, List<Types...>>::run, nullptr, i);
    close_elements();
    return auto_registered();
}

} // namespace ut_detail
} // namespace unit_test
} // namespace ravix

// RAVIX_DATA_TEST_CASE(name, dataset [, decorators...]) { body using `sample` }
// A suite `name` holds one test case per element, _0, _1, ...; a failure in
// one shows the element as context ("sample = ..."). The dataset is any
// range (a container, an array, data::values(...), data::zip(...),
// data::cartesian(...), data::generate(n, f)); zip and cartesian give
// tuples. It is made once, at static initialisation, where an exception
// it throws ends the module as any throwing initialiser does.
#define RAVIX_DATA_TEST_CASE(...) RAVIX_AUTO_DETAIL_DATA_CASE(__VA_ARGS__, RAVIX_AUTO_DETAIL_END)
#define RAVIX_AUTO_DETAIL_DATA_CASE(name, dataset, ...)                                            \
    namespace {                                                                                    \
    struct name {                                                                                  \
        template <typename Sample> static void test_method(Sample const& sample);                  \
    };                                                                                             \
    }                                                                                              \
    static ::ravix::unit_test::ut_detail::auto_registered const name##_ravix_registrar =           \
        ::ravix::unit_test::ut_detail::register_data_case<name>(                                   \
            #name, __FILE__, __LINE__, (dataset), RAVIX_AUTO_DETAIL_DECORATING(__VA_ARGS__));      \
    template <typename Sample> void name::test_method(Sample const& sample)

// RAVIX_TYPED_TEST_CASE(name, types [, decorators...]) { body using `T` }
// types names a type list (ravix::unit_test::type_list<...>, std::tuple<...>)
// through a typedef, since its commas would split the macro's arguments. A
// suite `name` holds one test case per type, named after the type.
#define RAVIX_TYPED_TEST_CASE(...) RAVIX_AUTO_DETAIL_TYPED_CASE(__VA_ARGS__, RAVIX_AUTO_DETAIL_END)
#define RAVIX_AUTO_DETAIL_TYPED_CASE(name, types, ...)                                             \
    namespace {                                                                                    \
    struct name {                                                                                  \
        template <typename T> static void test_method();                                           \
    };                                                                                             \
    }                                                                                              \
    static ::ravix::unit_test::ut_detail::auto_registered const name##_ravix_registrar =           \
        ::ravix::unit_test::ut_detail::register_typed_case<name>(                                  \
            #name, __FILE__, __LINE__, RAVIX_AUTO_DETAIL_DECORATING(__VA_ARGS__),                  \
            static_cast<types*>(nullptr));                                                         \
    template <typename T> void name::test_method()

#endif
