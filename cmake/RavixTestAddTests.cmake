# Read by ctest through the file ravix_discover_tests generates: lists the
# test cases of one module (--list_content=ctest) and declares each as a
# test of its own.

set(_ravix_add_tests_file "${CMAKE_CURRENT_LIST_FILE}")

# Run as the command of a <target>_NOT_LISTED test: fails, saying why.
if(DEFINED RAVIX_TEST_NOT_LISTED_WHY)
  message(FATAL_ERROR "${RAVIX_TEST_NOT_LISTED_WHY}")
endif()

# Discovered tests ask for this exit code when every test case they chose
# was skipped for a dependency that did not pass: CTest shows them skipped.
set(_ravix_skip_code 202)

function(_ravix_test_command out)
  set(command "${RAVIX_TEST_EXECUTABLE}")
  if(RAVIX_TEST_EMULATOR)
    set(command ${RAVIX_TEST_EMULATOR} "${RAVIX_TEST_EXECUTABLE}")
  endif()
  set(${out} ${command} PARENT_SCOPE)
endfunction()

# A module that cannot be listed shows as one failing test, never as none.
function(_ravix_test_not_listed why)
  set(name "${RAVIX_TEST_TARGET}_NOT_LISTED")
  add_test("${name}" "${RAVIX_TEST_CMAKE_COMMAND}"
    "-DRAVIX_TEST_NOT_LISTED_WHY=${RAVIX_TEST_TARGET}: ${why}" -P "${_ravix_add_tests_file}")
  _ravix_test_set_properties("${name}")
  message(WARNING "${RAVIX_TEST_TARGET}: ${why}")
endfunction()

# Runs the listing (with a --run_test filter unless it is empty); sets <out>
# to its lines, or calls _ravix_test_not_listed and sets <out> to NOTFOUND.
function(_ravix_test_list out filter)
  _ravix_test_command(command)
  # Through the environment: a filter may hold ";", which would split a
  # command-line argument here. The variable is put back as it was.
  set(saved "$ENV{RAVIX_TESTS_TO_RUN}")
  if(NOT filter STREQUAL "")
    set(ENV{RAVIX_TESTS_TO_RUN} "${filter}")
  endif()
  execute_process(
    COMMAND ${command} --list_content=ctest ${RAVIX_TEST_EXTRA_ARGS}
    WORKING_DIRECTORY "${RAVIX_TEST_WORKING_DIRECTORY}"
    TIMEOUT "${RAVIX_TEST_DISCOVERY_TIMEOUT}"
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  set(ENV{RAVIX_TESTS_TO_RUN} "${saved}")
  if(NOT result EQUAL 0)
    if(NOT result MATCHES "^[0-9]+$")
      set(result "\"${result}\" (time limit ${RAVIX_TEST_DISCOVERY_TIMEOUT} s)")
    endif()
    _ravix_test_not_listed("listing ended with ${result}: ${errors}")
    set(${out} NOTFOUND PARENT_SCOPE)
    return()
  endif()
  # Only what lies between the markers is the listing: a banner the module
  # prints itself never becomes a test.
  string(FIND "${output}" "\nravix-test-listing-begin\n" begin)
  string(FIND "${output}" "\nravix-test-listing-end\n" end REVERSE)
  if(begin EQUAL -1 OR end LESS begin)
    _ravix_test_not_listed("the module printed no test listing; is it linked with Ravix.Test?")
    set(${out} NOTFOUND PARENT_SCOPE)
    return()
  endif()
  math(EXPR begin "${begin} + 26")
  math(EXPR length "${end} - ${begin}")
  set(lines "")
  if(length GREATER 0)
    # Every ";", "[", "]" and line break inside a line is percent-encoded.
    string(SUBSTRING "${output}" ${begin} ${length} listing)
    string(REPLACE "\n" ";" lines "${listing}")
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(_ravix_test_decode out text)
  string(REPLACE "%0A" "\n" text "${text}")
  string(REPLACE "%0D" "\r" text "${text}")
  string(REPLACE "%09" "\t" text "${text}")
  string(REPLACE "%3B" ";" text "${text}")
  string(REPLACE "%5B" "[" text "${text}")
  string(REPLACE "%5D" "]" text "${text}")
  string(REPLACE "%25" "%" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${RAVIX_TEST_EXECUTABLE}")
  _ravix_test_not_listed("${RAVIX_TEST_EXECUTABLE} is not built")
  return()
endif()
_ravix_test_list(lines "")
if(lines STREQUAL "NOTFOUND")
  return()
endif()
list(LENGTH lines count)
if(count EQUAL 0)
  _ravix_test_not_listed("the module lists no test case")
  return()
endif()

# A hand-built tree that does not apply select_tests runs everything whatever
# the filter: listed with the first test case's filter, it still lists all.
# Its test cases cannot run one by one, so the module is one test.
if(count GREATER 1)
  list(GET lines 0 first)
  string(FIND "${first}" "\t" tab)
  string(SUBSTRING "${first}" 0 ${tab} first_filter)
  _ravix_test_decode(first_filter "${first_filter}")
  _ravix_test_list(filtered "${first_filter}")
  if(filtered STREQUAL "NOTFOUND")
    return()
  endif()
  list(LENGTH filtered filtered_count)
  if(filtered_count EQUAL count)
    set(name "${RAVIX_TEST_TARGET}_WHOLE_MODULE")
    _ravix_test_command(command)
    add_test("${name}" ${command} ${RAVIX_TEST_EXTRA_ARGS})
    _ravix_test_set_properties("${name}")
    message(WARNING "${RAVIX_TEST_TARGET}: the module runs every test case whatever --run_test "
      "chooses (its init_unit_test_suite does not return select_tests(...)), so it is one test, "
      "${name}")
    return()
  endif()
endif()

if(RAVIX_TEST_JUNIT_OUTPUT_DIR)
  file(MAKE_DIRECTORY "${RAVIX_TEST_JUNIT_OUTPUT_DIR}")
endif()
_ravix_test_command(command)
set(index 0)
foreach(line IN LISTS lines)
  # The filter, the path and the test case's labels, apart by tabs. Cut at
  # each tab rather than split as a list: a "\" before a tab would keep a
  # list's ";" from splitting.
  string(FIND "${line}" "\t" tab)
  string(SUBSTRING "${line}" 0 ${tab} filter)
  math(EXPR path_at "${tab} + 1")
  string(SUBSTRING "${line}" ${path_at} -1 path)
  set(labels "")
  string(FIND "${path}" "\t" tab)
  if(tab GREATER -1)
    math(EXPR rest_at "${tab} + 1")
    string(SUBSTRING "${path}" ${rest_at} -1 rest)
    string(SUBSTRING "${path}" 0 ${tab} path)
    while(NOT rest STREQUAL "")
      string(FIND "${rest}" "\t" tab)
      if(tab EQUAL -1)
        set(label "${rest}")
        set(rest "")
      else()
        string(SUBSTRING "${rest}" 0 ${tab} label)
        math(EXPR rest_at "${tab} + 1")
        string(SUBSTRING "${rest}" ${rest_at} -1 rest)
      endif()
      _ravix_test_decode(label "${label}")
      list(APPEND labels "${label}")
    endwhile()
  endif()
  _ravix_test_decode(filter "${filter}")
  _ravix_test_decode(path "${path}")
  # Test names are single lines; a name seen before keeps its number.
  string(REPLACE "\n" "\\n" path "${path}")
  string(REPLACE "\r" "\\r" path "${path}")
  string(REPLACE "\t" "\\t" path "${path}")
  set(name "${RAVIX_TEST_PREFIX}${path}")
  if(DEFINED "_ravix_test_seen_${name}")
    set(name "${name} (${index})")
  endif()
  set("_ravix_test_seen_${name}" TRUE)
  set(junit "")
  if(RAVIX_TEST_JUNIT_OUTPUT_DIR)
    set(junit "--junit_file=${RAVIX_TEST_JUNIT_OUTPUT_DIR}/${RAVIX_TEST_TARGET}.${index}.xml")
  endif()
  add_test("${name}" ${command} "--run_test=${filter}" "--dependency_skip_code=${_ravix_skip_code}"
    ${junit} ${RAVIX_TEST_EXTRA_ARGS})
  set_tests_properties("${name}" PROPERTIES SKIP_RETURN_CODE ${_ravix_skip_code})
  # The module's labels first: LABELS among the PROPERTIES given replace them.
  if(labels)
    set_tests_properties("${name}" PROPERTIES LABELS "${labels}")
  endif()
  _ravix_test_set_properties("${name}")
  math(EXPR index "${index} + 1")
endforeach()
