// The reach probe of tests/exports/check_exports.py: a test module that uses
// every macro and inline function of the public headers, with public names
// only (the check refuses a probe that names a detail namespace itself).
// Whatever of the detail namespaces its object file refers to is what the
// public headers reach, and the library may export nothing else of them.
//
// Built with hidden visibility, as many projects build their code, and run:
// its test cases all pass, and one checks that the module and the library
// share the framework's single-instance services (singleton<T>::instance()
// is inline; its static must stay one across the module and the library).
#define RAVIX_TEST_MODULE reach_probe
#include <ravix/test/unit_test.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <dlfcn.h>

using namespace ravix::unit_test;

namespace {

// Never true, unknown to the compiler: the failing branches below are
// compiled, so everything they reach is referred to, but never run.
volatile bool never = false;

enum colour { red, green };
enum class shade : std::uint8_t { light = 1 };
struct unprintable {
    bool operator==(unprintable const&) const { return true; }
};
struct bits {
    unsigned low : 3;
};

bool is_even(int n) { return n % 2 == 0; }
bool both_positive(int a, int b) { return a > 0 && b > 0; }
ravix::test_tools::predicate_result explained(int n) {
    ravix::test_tools::predicate_result result(n > 0);
    if (!result)
        result.message() << n << " is not positive";
    return result;
}

void hand_made_body() {}
struct hand_made_functor {
    void operator()() const {}
};

// The module's service is the one every loaded object binds to, the
// library's own included: a dynamic symbol that the global lookup finds. A
// module with a hidden copy of its own would hold a second instance.
bool one_instance(void const* mine) {
    Dl_info info;
    return dladdr(mine, &info) && info.dli_sname && info.dli_saddr == mine &&
           dlsym(RTLD_DEFAULT, info.dli_sname) == mine;
}

} // namespace

RAVIX_AUTO_TEST_CASE(shares_the_library_singletons) {
    RAVIX_CHECK(one_instance(&unit_test_log));
    RAVIX_CHECK(one_instance(&results_collector));
    RAVIX_CHECK(one_instance(&progress_monitor));
    RAVIX_CHECK(one_instance(&unit_test_monitor));
}

RAVIX_AUTO_TEST_SUITE(checks, timeout(10))

RAVIX_AUTO_TEST_CASE(conditions_and_messages, expected_failures(0)) {
    RAVIX_WARN(true);
    RAVIX_CHECK(1 + 1 == 2);
    RAVIX_REQUIRE(explained(1));
    RAVIX_WARN_MESSAGE(true, "warn " << 1);
    RAVIX_CHECK_MESSAGE(explained(2), "check " << 2);
    RAVIX_REQUIRE_MESSAGE(true, "require " << 3);
    RAVIX_MESSAGE("a message " << 4);
    RAVIX_CHECKPOINT("a checkpoint " << 5);
    RAVIX_CHECK(RAVIX_IS_DEFINED(RAVIX_TEST_MODULE));
    if (never) {
        RAVIX_ERROR("never " << 6);
        RAVIX_FAIL("never " << 7);
    }
}

std::ios& no_change(std::ios& s) { return s; }

// Every built-in type a message can hold reaches the library's writer of it.
RAVIX_AUTO_TEST_CASE(messages_of_every_type) {
    signed char const small[] = {'s', 0};
    unsigned char const bytes[] = {'b', 0};
    RAVIX_CHECK_MESSAGE(true, true << 'c' << static_cast<signed char>(1)
                                   << static_cast<unsigned char>(2) << short(3) << 4u << 5l << 6ul
                                   << 7ll << 8ull << 9.0f << 10.0 << 11.0L << &never << "text"
                                   << small << bytes << std::hex << std::endl
                                   << no_change << static_cast<unsigned short>(12)
                                   << static_cast<std::streambuf*>(nullptr) << nullptr);
    RAVIX_INFO("context " << 1 << std::dec);
}

RAVIX_AUTO_TEST_CASE(comparisons) {
    int const one = 1;
    RAVIX_WARN_EQUAL(one, 1);
    RAVIX_CHECK_EQUAL(one, 1);
    RAVIX_REQUIRE_EQUAL(one, 1);
    RAVIX_CHECK_NE(one, 2);
    RAVIX_CHECK_LT(one, 2u);
    RAVIX_CHECK_LE(-1, 0u);
    RAVIX_CHECK_GT(2.0, one);
    RAVIX_CHECK_GE(2.0f, 1.0L);
    RAVIX_REQUIRE_NE(one, 0);
    RAVIX_REQUIRE_LT(0, one);
    RAVIX_REQUIRE_LE(one, 1);
    RAVIX_REQUIRE_GT(one, 0);
    RAVIX_REQUIRE_GE(one, 1);
    RAVIX_WARN_NE(one, 0);
    RAVIX_WARN_LT(0, one);
    RAVIX_WARN_LE(one, 1);
    RAVIX_WARN_GT(one, 0);
    RAVIX_WARN_GE(one, 1);
    bits b{5};
    RAVIX_CHECK_EQUAL(b.low, 5u);
    RAVIX_CHECK_EQUAL(red, red);
    RAVIX_CHECK_EQUAL(shade::light, shade::light);
    RAVIX_CHECK_EQUAL(unprintable(), unprintable());
    RAVIX_CHECK_EQUAL(std::make_pair(1, 'a'), std::make_pair(1, 'a'));
    RAVIX_CHECK_EQUAL(std::make_tuple(1, 2.5, std::string("x")),
                      std::make_tuple(1, 2.5, std::string("x")));
    std::vector<int> const numbers{1, 2};
    RAVIX_CHECK_EQUAL(numbers, numbers);
    RAVIX_CHECK_EQUAL(std::optional<int>(3), std::optional<int>(3));
    RAVIX_CHECK_EQUAL(std::unique_ptr<int>(), nullptr);
}

RAVIX_AUTO_TEST_CASE(characters_and_strings) {
    char const c = 'a';
    unsigned char const uc = 0x41;
    signed char const sc = -5;
    RAVIX_CHECK_EQUAL(c, 'a');
    RAVIX_CHECK_EQUAL(uc, 0x41);
    RAVIX_CHECK_EQUAL(sc, -5);
    char text[] = "text";
    RAVIX_CHECK_EQUAL(text, "text");
    RAVIX_CHECK_EQUAL("text", std::string("text"));
    RAVIX_CHECK_EQUAL(std::string_view("text"), "text");
    RAVIX_CHECK_EQUAL(L"wide", L"wide");
    RAVIX_CHECK_EQUAL(u"utf-16", u"utf-16");
    RAVIX_CHECK_EQUAL(U"utf-32", U"utf-32");
    RAVIX_CHECK_EQUAL(std::u16string(u"utf-16"), u"utf-16");
    RAVIX_CHECK_EQUAL(std::u32string(U"utf-32"), U"utf-32");
    RAVIX_CHECK_EQUAL(std::u16string_view(u"utf-16"), u"utf-16");
    RAVIX_CHECK_EQUAL(std::u32string_view(U"utf-32"), U"utf-32");
#if defined(__cpp_char8_t)
    RAVIX_CHECK_EQUAL(u8"utf-8", u8"utf-8");
    RAVIX_CHECK_EQUAL(std::u8string(u8"utf-8"), u8"utf-8");
    RAVIX_CHECK_EQUAL(std::u8string_view(u8"utf-8"), u8"utf-8");
#endif
}

RAVIX_AUTO_TEST_CASE(closeness_predicates_collections_bits) {
    RAVIX_WARN_CLOSE(1.0, 1.0, 0.1);
    RAVIX_CHECK_CLOSE(1.0f, 1.0, 0.1);
    RAVIX_REQUIRE_CLOSE(1.0L, 1.0L, 0.1);
    RAVIX_WARN_SMALL(0.0, 1e-9);
    RAVIX_CHECK_SMALL(0.0f, 1e-9);
    RAVIX_REQUIRE_SMALL(0.0L, 1e-9);
    RAVIX_WARN_PREDICATE(is_even, (2));
    RAVIX_CHECK_PREDICATE(both_positive, (1, 2));
    RAVIX_REQUIRE_PREDICATE(explained, (3));
    std::vector<int> const a{1, 2, 3};
    std::vector<long> const b{1, 2, 3};
    RAVIX_WARN_EQUAL_COLLECTIONS(a.begin(), a.end(), b.begin(), b.end());
    RAVIX_CHECK_EQUAL_COLLECTIONS(a.begin(), a.end(), b.begin(), b.end());
    RAVIX_REQUIRE_EQUAL_COLLECTIONS(a.begin(), a.end(), a.begin(), a.end());
    RAVIX_WARN_BITWISE_EQUAL(5, 5);
    RAVIX_CHECK_BITWISE_EQUAL(true, true);
    RAVIX_REQUIRE_BITWISE_EQUAL(green, green);
}

RAVIX_AUTO_TEST_CASE(exceptions) {
    auto thrower = [] { throw std::runtime_error("thrown"); };
    auto quiet = [] {};
    RAVIX_WARN_THROW(thrower(), std::runtime_error);
    RAVIX_CHECK_THROW(thrower(), std::runtime_error);
    RAVIX_REQUIRE_THROW(thrower(), std::exception);
    RAVIX_WARN_NO_THROW(quiet());
    RAVIX_CHECK_NO_THROW(quiet());
    RAVIX_REQUIRE_NO_THROW(quiet());
    auto says_thrown = [](std::runtime_error const& e) {
        return std::string(e.what()) == "thrown";
    };
    RAVIX_WARN_EXCEPTION(thrower(), std::runtime_error, says_thrown);
    RAVIX_CHECK_EXCEPTION(thrower(), std::runtime_error, says_thrown);
    RAVIX_REQUIRE_EXCEPTION(thrower(), std::runtime_error, says_thrown);
}

RAVIX_AUTO_TEST_CASE(context) {
    int const i = 2;
    std::string const path = "data.txt";
    RAVIX_INFO("reading " << path);
    RAVIX_CAPTURE(i);
    RAVIX_CAPTURE(path);
    RAVIX_CHECK_EQUAL(i, 2);
}

RAVIX_AUTO_TEST_SUITE_END()

struct numbers {
    numbers() : values{3, 1, 2} {}
    std::vector<int> values;
};

RAVIX_FIXTURE_TEST_CASE(fixture, numbers) { RAVIX_CHECK_EQUAL(values.size(), 3u); }

RAVIX_AUTO_TEST_CASE(log_tree_and_streams, depends_on("checks/context")) {
    unit_test_log(log_message) << "a log entry " << log::checkpoint("and a checkpoint");
    unit_test_log << log::begin() << log::file(__FILE__) << log::line(__LINE__) << log_message
                  << "written piece by piece" << log::end();

    // Units built by hand register with the framework, which owns them.
    test_suite* const hand = RAVIX_TEST_SUITE("hand made");
    hand->add(RAVIX_TEST_CASE(&hand_made_body));
    hand->add(RAVIX_TEST_CASE(hand_made_functor()), 0, 5);
    test_case_counter counter;
    traverse_test_tree(*hand, counter);
    RAVIX_CHECK_EQUAL(counter.case_count, 2u);

    ravix::test_tools::output_test_stream out;
    out << "written " << 1;
    RAVIX_CHECK(out.is_equal("written 1"));
    RAVIX_CHECK(out.is_empty());
    out << "four";
    RAVIX_CHECK(out.check_length(4));

    ravix::wrap_stringstream wrapped;
    wrapped << "wrapped " << 2;
    RAVIX_CHECK_EQUAL(wrapped.str(), "wrapped 2");

    ravix::execution_monitor monitor;
    RAVIX_CHECK_EQUAL(monitor.execute(callback0<int>([] { return 7; })), 7);
}

// The data-driven, typed and fixture front end, and a run-time skip.
struct whole_run {
    whole_run() { RAVIX_MESSAGE("the run starts"); }
};
RAVIX_GLOBAL_FIXTURE(whole_run);

struct suite_resource {
    int handle = 1;
};

typedef ravix::unit_test::type_list<int, long> two_types;

RAVIX_AUTO_TEST_SUITE(front_end, ravix::unit_test::decorator::fixture<suite_resource>(),
                      label("probe"))

RAVIX_DATA_TEST_CASE(values, ravix::unit_test::data::values(1, 2, 3)) { RAVIX_CHECK_GT(sample, 0); }

RAVIX_DATA_TEST_CASE(combined,
                     ravix::unit_test::data::cartesian(ravix::unit_test::data::values(1, 2),
                                                       ravix::unit_test::data::values(3, 4))) {
    RAVIX_CHECK_LT(std::get<0>(sample), std::get<1>(sample));
}

RAVIX_DATA_TEST_CASE(generated, ravix::unit_test::data::generate(2, [](std::size_t i) {
                         return static_cast<int>(i);
                     })) {
    RAVIX_CHECK_GE(sample, 0);
}

// Ranges whose sizes are known only at run time, so the size check stays.
std::vector<int> const zip_left{1, 2};
std::vector<int> const zip_right{2, 3};
RAVIX_DATA_TEST_CASE(zipped, ravix::unit_test::data::zip(zip_left, zip_right)) {
    RAVIX_CHECK_LT(std::get<0>(sample), std::get<1>(sample));
}

RAVIX_TYPED_TEST_CASE(default_constructs, two_types) { RAVIX_CHECK_EQUAL(T(), T()); }

RAVIX_AUTO_TEST_CASE(skips_itself, display_name("skips itself")) { RAVIX_SKIP("nothing to do"); }

RAVIX_AUTO_TEST_SUITE_END()
