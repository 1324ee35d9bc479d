# Read by ctest through the file ravix_discover_tests generates: lists the
# test cases of one module and declares each as a test of its own.

# A module that cannot be listed shows as one failing test, never as none.
function(_ravix_test_not_listed why)
  set(name "${RAVIX_TEST_PREFIX}${RAVIX_TEST_TARGET}_NOT_LISTED")
  add_test("${name}" "${RAVIX_TEST_EXECUTABLE}" --list_content=yes ${RAVIX_TEST_EXTRA_ARGS})
  set_tests_properties("${name}" PROPERTIES
    WORKING_DIRECTORY "${RAVIX_TEST_WORKING_DIRECTORY}")
  message(WARNING "${RAVIX_TEST_TARGET}: ${why}")
endfunction()

if(NOT EXISTS "${RAVIX_TEST_EXECUTABLE}")
  _ravix_test_not_listed("${RAVIX_TEST_EXECUTABLE} is not built")
  return()
endif()

execute_process(
  COMMAND "${RAVIX_TEST_EXECUTABLE}" --list_content=yes ${RAVIX_TEST_EXTRA_ARGS}
  WORKING_DIRECTORY "${RAVIX_TEST_WORKING_DIRECTORY}"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  _ravix_test_not_listed("listing ended with ${result}: ${errors}")
  return()
endif()

# Semicolons and square brackets would split or join list items: they are
# set aside while the output is cut into lines.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(REPLACE ";" "${semicolon}" output "${output}")
string(REPLACE "[" "${open_bracket}" output "${output}")
string(REPLACE "]" "${close_bracket}" output "${output}")
string(REPLACE "\n" ";" lines "${output}")

foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE "${semicolon}" ";" path "${line}")
  string(REPLACE "${open_bracket}" "[" path "${path}")
  string(REPLACE "${close_bracket}" "]" path "${path}")
  set(name "${RAVIX_TEST_PREFIX}${path}")
  add_test("${name}" "${RAVIX_TEST_EXECUTABLE}" "--run_test=${path}" ${RAVIX_TEST_EXTRA_ARGS})
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${RAVIX_TEST_WORKING_DIRECTORY}")
endforeach()
