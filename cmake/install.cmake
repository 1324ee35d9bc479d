# Installs the headers, the library, a CMake package (Ravix::test, with
# ravix_discover_tests and ravix_add_test_module) and a pkg-config file
# (ravix-test).
include(CMakePackageConfigHelpers)

install(DIRECTORY include/ravix DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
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

configure_file(cmake/ravix-test.pc.in ${CMAKE_CURRENT_BINARY_DIR}/ravix-test.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ravix-test.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
