# Install and export the control's libraries so that another CMake project can
# find_package(ZelRibbon) and link zel::ribbon.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Exported under the same names the build uses. The window backends are not installed: a
# program that links the ribbon gets the element model and the pixels, never SDL or X11.
set_target_properties(zel_ui_model PROPERTIES EXPORT_NAME ui_model)
set_target_properties(zel_ui_pixels PROPERTIES EXPORT_NAME ui_pixels)
set_target_properties(zel_skins PROPERTIES EXPORT_NAME skins)
set_target_properties(zel_ribbon PROPERTIES EXPORT_NAME ribbon)
install(TARGETS zel_ui_model zel_ui_pixels zel_skins zel_ribbon EXPORT ZelRibbonTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(dir ui/model ui/pixels skins ribbon)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${dir}
    FILES_MATCHING PATTERN "*.h" PATTERN "tools" EXCLUDE PATTERN "art" EXCLUDE)
endforeach()

set(ZEL_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZelRibbon)
install(EXPORT ZelRibbonTargets NAMESPACE zel:: DESTINATION ${ZEL_CONFIG_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZelRibbonConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZelRibbonConfig.cmake INSTALL_DESTINATION ${ZEL_CONFIG_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelRibbonConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelRibbonConfig.cmake
  ${PROJECT_BINARY_DIR}/ZelRibbonConfigVersion.cmake DESTINATION ${ZEL_CONFIG_DIR})
