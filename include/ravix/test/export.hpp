// RAVIX_TEST_API marks what the library exports to test modules: the public
// interface and the details its macros and inline code reach. The library is
// built with everything else hidden.
#ifndef RAVIX_TEST_EXPORT_HPP
#define RAVIX_TEST_EXPORT_HPP

#if defined(__GNUC__) || defined(__clang__)
#define RAVIX_TEST_API __attribute__((visibility("default")))
#else
#define RAVIX_TEST_API
#endif

#endif
