# Installs the headers, the library, a CMake package (Ravix::test, with
# ravix_discover_tests and ravix_add_test_module) and a pkg-config file
# (ravix-test).
include(CMakePackageConfigHelpers)

# The listed headers only, each in its own directory.
foreach(header IN LISTS RAVIX_TEST_INSTALLED_HEADERS)
  get_filename_component(header_dir "${header}" DIRECTORY)
  install(FILES include/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${header_dir})
endforeach()
install(TARGETS ravix_test EXPORT RavixTestTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(RAVIX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/RavixTest)
install(EXPORT RavixTestTargets NAMESPACE Ravix:: DESTINATION ${RAVIX_CMAKE_DIR})
configure_package_config_file(cmake/RavixTestConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/RavixTestConfig.cmake
  INSTALL_DESTINATION ${RAVIX_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/RavixTestConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/RavixTestConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/RavixTestConfigVersion.cmake
  cmake/RavixTestDiscovery.cmake
  cmake/RavixTestAddTests.cmake
  DESTINATION ${RAVIX_CMAKE_DIR})

# The pkg-config file finds the prefix from its own place, so an install
# made with --prefix, or moved, still points at its own headers and library.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(RAVIX_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  set(RAVIX_PC_LIBDIR "${CMAKE_INSTALL_FULL_LIBDIR}")
  set(RAVIX_PC_INCLUDEDIR "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
else()
  file(RELATIVE_PATH up "/p/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/p")
  string(REGEX REPLACE "/$" "" up "${up}")
  set(RAVIX_PC_PREFIX "\${pcfiledir}/${up}")
  set(RAVIX_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  set(RAVIX_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(cmake/ravix-test.pc.in ${CMAKE_CURRENT_BINARY_DIR}/ravix-test.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ravix-test.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
