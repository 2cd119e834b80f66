# The Qt part of run_consumer.cmake, which includes it once the install holds the Qt widget and
# zelribbon.pc has been found (prefix, pc_dir, lib_dir, static_flag, run, expect_ok).

# A Qt program of one's own, through find_package(ZelRibbon COMPONENTS qt).
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/qt_project -B ${WORK_DIR}/build-qt-own
  -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build-qt-own)
run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${WORK_DIR}/build-qt-own/qt_consumer)
expect_ok("${LAST_OUTPUT}" "Qt find_package consumer")

# The same program through pkg-config zelribbon-qt (with Qt's own Qt6Test for QTest).
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
  pkg-config --cflags --libs ${static_flag} zelribbon-qt Qt6Test
  OUTPUT_VARIABLE qt_pc_flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know zelribbon-qt")
endif()
separate_arguments(qt_pc_flags UNIX_COMMAND "${qt_pc_flags}")
run(c++ -std=c++20 -fPIC ${CMAKE_CURRENT_LIST_DIR}/qt_project/main.cc ${qt_pc_flags}
  -o ${WORK_DIR}/qt-consumer-pc)
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${lib_dir} QT_QPA_PLATFORM=offscreen
  ${WORK_DIR}/qt-consumer-pc)
expect_ok("${LAST_OUTPUT}" "Qt pkg-config consumer")

# Asked for where it cannot be had, the component fails with a message that names it and says
# why: an install without its files, and a machine without Qt 6.
function(expect_qt_refused name want)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/qt_missing
    -B ${WORK_DIR}/qt-missing-${name} -G ${GENERATOR} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "find_package(ZelRibbon COMPONENTS qt) succeeded ${name}")
  endif()
  # CMake wraps the message to its width.
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${err}")
  if(NOT flat MATCHES "component qt \\(the Qt 6 widget zel::ribbon_qt\\) ${want}")
    message(FATAL_ERROR "find_package of the Qt component ${name} says:\n${err}")
  endif()
endfunction()
set(bare ${WORK_DIR}/prefix-without-qt)
file(COPY ${prefix}/ DESTINATION ${bare})
file(GLOB_RECURSE qt_files ${bare}/*/ZelRibbonQtTargets*.cmake)
file(REMOVE ${qt_files})
expect_qt_refused(without-its-files "is not installed: ZelRibbonQtTargets.cmake is missing"
  -DCMAKE_PREFIX_PATH=${bare})
expect_qt_refused(without-qt6 "needs Qt 6 \\(Widgets\\), which was not found"
  -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON)

if(FORM STREQUAL "shared")
  # The widget's library exports the widget and the picture functions, nothing of its inside
  # (the type information of the control's listener it implements may show).
  file(GLOB qt_lib ${lib_dir}/libzelribbon_qt.so)
  run(nm -DC --defined-only ${qt_lib})
  string(REPLACE "\n" ";" qt_symbols "${LAST_OUTPUT}")
  foreach(symbol ${qt_symbols})
    string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" name "${symbol}")
    string(REGEX REPLACE "^(typeinfo name for|typeinfo for|vtable for) " "" name "${name}")
    if(name MATCHES "^zel::" AND NOT name MATCHES
       "^zel::(qt::(RibbonWidget|PictureFromImage|PictureFromIcon|ImageListFromIcons)|ui::AccessibleListener)([^A-Za-z_].*)?$")
      message(FATAL_ERROR "libzelribbon_qt.so exports an internal symbol: ${name}")
    endif()
  endforeach()
endif()
