# Under Wine each process start costs up to a second, so a Windows test executable is run once
# per test suite (--gtest_filter) rather than once per test as gtest_discover_tests would.
# The suites are listed after each link by running the executable once, and CTest reads the
# tests from the file that run writes.
function(zel_windows_gtest target)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}
      -DEXECUTABLE=$<TARGET_FILE:${target}> -DOUTPUT=${tests_file}
      -DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} "-DENVIRONMENT=${ARG_ENVIRONMENT}"
      -P ${PROJECT_SOURCE_DIR}/cmake/windows_gtest_suites.cmake
    BYPRODUCTS ${tests_file} VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${tests_file})
endfunction()
