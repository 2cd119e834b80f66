# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 GCC, the posix-threads flavour
# (std::thread and std::mutex need it). The libraries the build finds are those of
# scripts/build-windows-deps, whose prefix is ZEL_WINDOWS_DEPS (the `windows` preset passes it),
# and MinGW's own (zlib).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZEL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZEL_MINGW_TRIPLET}-windres)

# Try-compiles run in a fresh project that knows nothing of the cache: hand the prefix on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZEL_WINDOWS_DEPS)
if(NOT ZEL_WINDOWS_DEPS AND DEFINED ENV{ZEL_WINDOWS_DEPS})
  set(ZEL_WINDOWS_DEPS $ENV{ZEL_WINDOWS_DEPS})
endif()
# Unset, the prefix is built (or found in its cache, at once) here.
if(NOT ZEL_WINDOWS_DEPS)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-windows-deps
    OUTPUT_VARIABLE ZEL_DEPS_OUTPUT RESULT_VARIABLE ZEL_DEPS_RESULT
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT ZEL_DEPS_RESULT EQUAL 0)
    message(FATAL_ERROR "scripts/build-windows-deps failed")
  endif()
  string(REGEX REPLACE ".*\n" "" ZEL_DEPS_OUTPUT "${ZEL_DEPS_OUTPUT}")
  set(ZEL_WINDOWS_DEPS ${ZEL_DEPS_OUTPUT} CACHE PATH "The Windows build's third-party prefix")
endif()

set(CMAKE_FIND_ROOT_PATH ${ZEL_WINDOWS_DEPS} /usr/${ZEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must read the prefix's .pc files and never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "${ZEL_WINDOWS_DEPS}/lib/pkgconfig:${ZEL_WINDOWS_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
