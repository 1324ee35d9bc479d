// print_escaped: XML escaping of text, for both XML output formats.
#ifndef RAVIX_TEST_XML_PRINTER_HPP
#define RAVIX_TEST_XML_PRINTER_HPP

#include <ravix/test/basic_cstring.hpp>
#include <ravix/test/export.hpp>

#include <iosfwd>

namespace ravix {
namespace unit_test {

RAVIX_TEST_API void print_escaped(std::ostream& where_to, const_string value);

} // namespace unit_test
} // namespace ravix

#endif
