# The Windows build's consumer: installs this build (zelribbon.dll and the DLLs it needs) into a
# scratch prefix and builds tests/consumer/project against it with the same toolchain file, as a
# project cross-compiling for Windows would: through find_package(ZelRibbon) (named by its
# folder, the toolchain confining searches to its own roots) and through pkg-config; both programs run under Wine, with nothing but the prefix's bin/ to load from.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DPROJECT_DIR=... -DWORK_DIR=... -DGENERATOR=...
#         -DDEPS=<third-party prefix> -DCXX=<cross compiler> -DEMULATOR=<wine-run>
#         -P run_windows_consumer.cmake
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

include(${CMAKE_CURRENT_LIST_DIR}/consumer_steps.cmake)

# Only the prefix's DLLs: the build's own folders must not be what makes the program start.
function(run_under_wine program what)
  run(${CMAKE_COMMAND} -E env ZEL_WINEPATH_ONLY=${prefix}/bin ${EMULATOR} ${program}
    --svg-refused)
  if(NOT LAST_OUTPUT MATCHES "consumer ok")
    message(FATAL_ERROR "${what}: unexpected output:\n${LAST_OUTPUT}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

run(${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
  -DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/cmake/mingw-w64.cmake -DZEL_WINDOWS_DEPS=${DEPS}
  -DZelRibbon_DIR=${prefix}/lib/cmake/ZelRibbon -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run_under_wine(${WORK_DIR}/build/consumer.exe "find_package consumer")

execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${prefix}/lib/pkgconfig
  PKG_CONFIG_PATH= pkg-config --cflags --libs zelribbon
  OUTPUT_VARIABLE pc_flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know zelribbon")
endif()
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
run(${CXX} -std=c++20 ${PROJECT_DIR}/main.cc ${pc_flags} -o ${WORK_DIR}/consumer-pc.exe)
run_under_wine(${WORK_DIR}/consumer-pc.exe "pkg-config consumer")
