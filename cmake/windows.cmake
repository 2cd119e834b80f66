# What the Windows build adds: the export macro's definitions (include/zelribbon/export.h), Wine
# to run what it builds, and the DLLs its programs need beside them once installed.

# The layers are built once, for their static libraries and for zelribbon.dll alike: compiled
# as the library's own code, used as a static library by whoever links them.
foreach(library ${ZEL_UI_LIBRARY_LAYERS} zel_skins zel_ribbon)
  target_compile_definitions(${library} PRIVATE ZEL_BUILDING_LIBRARY INTERFACE ZEL_STATIC)
endforeach()
if(TARGET zel_ribbon_shared)
  target_compile_definitions(zel_ribbon_shared PRIVATE ZEL_BUILDING_LIBRARY)
endif()

# The tools take their arguments as UTF-8 (the process's code page, from its manifest), so a
# path with any character reaches the library as it does on Linux.
foreach(tool form1 ribbon-view)
  if(TARGET ${tool})
    target_sources(${tool} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/utf8_manifest.rc)
  endif()
endforeach()

# The MinGW runtime and the third-party DLLs: where the programs find them under Wine in the
# build, and what `install` copies beside them.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE ZEL_LIBSTDCXX_DLL OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(ZEL_MINGW_RUNTIME_DIR ${ZEL_LIBSTDCXX_DLL} DIRECTORY)
set(ZEL_WINDOWS_DLL_DIRS ${ZEL_MINGW_RUNTIME_DIR} /usr/${ZEL_MINGW_TRIPLET}/lib
  ${ZEL_WINDOWS_DEPS}/bin)

# Runs a Windows program under Wine: a private Wine prefix in the build folder, made on first
# use without a dialog; no display is needed for the console programs.
list(JOIN ZEL_WINDOWS_DLL_DIRS ";" ZEL_WINE_DLL_PATH)
string(APPEND ZEL_WINE_DLL_PATH ";${PROJECT_BINARY_DIR}/ribbon")
configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
  WORLD_EXECUTE)

# Every DLL the installed programs and zelribbon.dll import, found by reading their import
# tables at install time, so that bin/ runs on a machine that has none of them.
install(CODE "
  set(ZEL_OBJDUMP \"${CMAKE_OBJDUMP}\")
  set(ZEL_DLL_DIRS \"${ZEL_WINDOWS_DLL_DIRS}\")
  set(ZEL_LOADED_DLLS \"${ZEL_SDL_LIBRARY}\")
  set(ZEL_BIN_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/copy_windows_dlls.cmake\")
")
