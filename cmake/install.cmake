# Install and export the control so that another CMake project can find_package(ZelRibbon)
# and link zel::ribbon, or another build read zelribbon.pc. The installed tree holds only
# include/zelribbon/, the libraries, their CMake and pkg-config files, the two tools and the
# SVG decoder helper.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The Qt widget's header goes with its library, below.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/zelribbon
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h" PATTERN qt EXCLUDE)
# The tools load SDL2 when they open a window, so nothing of SDL or X11 is installed.
install(TARGETS form1 ribbon-view RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The SVG decoder helper, which the library finds at <its folder>/../libexec/zelribbon/: for
# the tools in bin/ and the shared library in lib/ alike.
if(TARGET zel-picture-decoder)
  install(TARGETS zel-picture-decoder RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/zelribbon)
endif()

if(BUILD_SHARED_LIBS)
  set_target_properties(zel_ribbon_shared PROPERTIES EXPORT_NAME ribbon)
  install(TARGETS zel_ribbon_shared EXPORT ZelRibbonTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  # Its dependencies are linked into it: a consumer needs no other package.
  set(ZEL_CONFIG_DEPENDENCIES "")
  set(ZEL_PC_LIBS "-L\${libdir} -lzelribbon")
  set(ZEL_PC_PRIVATE "")
else()
  # The layers are exported under the names the build uses; the window backends are not.
  foreach(layer ${ZEL_UI_LIBRARY_LAYERS})
    string(REGEX REPLACE "^zel_" "" export_name ${layer})
    set_target_properties(${layer} PROPERTIES EXPORT_NAME ${export_name})
  endforeach()
  set_target_properties(zel_skins PROPERTIES EXPORT_NAME skins)
  set_target_properties(zel_ribbon PROPERTIES EXPORT_NAME ribbon)
  install(TARGETS ${ZEL_UI_LIBRARY_LAYERS} zel_skins zel_ribbon EXPORT ZelRibbonTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  # Static archives carry their dependencies' references, not their code.
  string(CONCAT ZEL_CONFIG_DEPENDENCIES
    "find_dependency(GIF)\nfind_dependency(PNG)\nfind_dependency(Freetype)\n"
    "find_dependency(Fontconfig)\nfind_dependency(PkgConfig)\n"
    "pkg_check_modules(harfbuzz REQUIRED IMPORTED_TARGET harfbuzz)\n"
    "pkg_check_modules(fribidi REQUIRED IMPORTED_TARGET fribidi)")
  set(ZEL_PC_LIBS "-L\${libdir} -lzel_ribbon -lzel_skins")
  foreach(layer ${ZEL_UI_LIBRARY_LAYERS})
    string(APPEND ZEL_PC_LIBS " -l${layer}")
  endforeach()
  set(ZEL_PC_PRIVATE "Requires.private: libpng freetype2 fontconfig harfbuzz fribidi\nLibs.private: -lgif -ldl")
endif()

set(ZEL_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZelRibbon)
install(EXPORT ZelRibbonTargets NAMESPACE zel:: DESTINATION ${ZEL_CONFIG_DIR})

# The Qt widget, the component "qt", with either form.
include(${CMAKE_CURRENT_LIST_DIR}/install_qt.cmake)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZelRibbonConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZelRibbonConfig.cmake INSTALL_DESTINATION ${ZEL_CONFIG_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelRibbonConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelRibbonConfig.cmake
  ${PROJECT_BINARY_DIR}/ZelRibbonConfigVersion.cmake DESTINATION ${ZEL_CONFIG_DIR})

# pkg-config finds the prefix from where the file lies, so the tree can be moved.
set(ZEL_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH ZEL_PC_TO_PREFIX /${ZEL_PC_DIR} /)
string(REGEX REPLACE "/$" "" ZEL_PC_TO_PREFIX "${ZEL_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/zelribbon.pc.in ${PROJECT_BINARY_DIR}/zelribbon.pc
  @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zelribbon.pc DESTINATION ${ZEL_PC_DIR})
