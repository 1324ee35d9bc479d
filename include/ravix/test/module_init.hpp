// The init_unit_test_suite of the file that defines RAVIX_TEST_MODULE: the
// master suite of that name, holding every auto-registered unit. Included
// by light.hpp and unit_test.hpp outside their include guards, so that
// whichever inclusion first sees the module name defines the function, once.
#if defined(RAVIX_TEST_MODULE) && !defined(RAVIX_TEST_MODULE_INIT_DEFINED)
#define RAVIX_TEST_MODULE_INIT_DEFINED
ravix::unit_test::test_suite* init_unit_test_suite(int, char*[]) {
    return ::ravix::unit_test::ut_detail::make_module_test_tree(
        RAVIX_AUTO_DETAIL_STRINGIZE(RAVIX_TEST_MODULE));
}
#endif
