# Writes OUTPUT: one CTest test per test suite of EXECUTABLE, run through EMULATOR with
# --gtest_filter. A parameterised suite keeps its instantiation prefix ("Prefix/Suite") and a
# typed one its type index ("Suite/0"), so each filter names exactly the suite listed.
execute_process(COMMAND ${EMULATOR} ${EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}): ${listing}")
endif()
# Parameter values are listed too; their brackets and semicolons would join or split the list's
# lines, and only the suite names (which have none) are read.
string(REPLACE "\r" "" listing "${listing}")
string(REGEX REPLACE "[][;]" "_" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line ${lines})
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND content "add_test([==[${suite}]==] [==[${EMULATOR}]==] [==[${EXECUTABLE}]==]"
      " [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY"
      " [==[${WORKING_DIRECTORY}]==] ENVIRONMENT [==[${ENVIRONMENT}]==]"
      " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\] [0-9]+ test.*\\[  PASSED  \\] 0 tests]==])\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${content}")
