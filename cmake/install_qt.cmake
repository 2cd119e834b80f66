# The Qt widget, the package's optional component "qt": find_package(ZelRibbon COMPONENTS qt)
# and pkg-config zelribbon-qt. It installs with either form of the control: the static
# zel_ribbon_qt over the static layers, or libzelribbon_qt.so over libzelribbon.so. Without it
# ZEL_QT_ABSENT_REASON says why, for the package configuration to tell whoever asks for it.
# Included by install.cmake, which defines ZEL_CONFIG_DIR.
set(ZEL_QT_ABSENT_REASON "")
if(NOT TARGET zel_ribbon_qt)
  set(ZEL_QT_ABSENT_REASON
    "this ZelRibbon was built without it, as Qt 6 (Widgets and Test) was not found then")
  return()
endif()

if(BUILD_SHARED_LIBS)
  set(zel_qt_target zel_ribbon_qt_shared)
  set(ZEL_QT_PC_LIBS "-L\${libdir} -lzelribbon_qt")
else()
  set(zel_qt_target zel_ribbon_qt)
  set(ZEL_QT_PC_LIBS "-L\${libdir} -lzel_ribbon_qt")
endif()
set_target_properties(${zel_qt_target} PROPERTIES EXPORT_NAME ribbon_qt)
install(TARGETS ${zel_qt_target} EXPORT ZelRibbonQtTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT ZelRibbonQtTargets NAMESPACE zel:: DESTINATION ${ZEL_CONFIG_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/zelribbon/qt
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zelribbon FILES_MATCHING PATTERN "*.h")

# Beside zelribbon.pc, found from where it lies as that one is.
set(zel_qt_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH ZEL_QT_PC_TO_PREFIX /${zel_qt_pc_dir} /)
string(REGEX REPLACE "/$" "" ZEL_QT_PC_TO_PREFIX "${ZEL_QT_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/zelribbon-qt.pc.in ${PROJECT_BINARY_DIR}/zelribbon-qt.pc
  @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zelribbon-qt.pc DESTINATION ${zel_qt_pc_dir})
