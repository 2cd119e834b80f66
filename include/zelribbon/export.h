// Marks what the shared library exports; everything else is built with hidden visibility.
// On Windows a DLL's interface is declared on both sides: exported while the library is built
// (ZEL_BUILDING_LIBRARY), imported by its users, and neither for the static libraries
// (ZEL_STATIC, which their CMake targets pass on).
#pragma once

#if defined(_WIN32)
#if defined(ZEL_BUILDING_LIBRARY)
#define ZEL_API __declspec(dllexport)
#elif defined(ZEL_STATIC)
#define ZEL_API
#else
#define ZEL_API __declspec(dllimport)
#endif
#elif defined(__GNUC__) || defined(__clang__)
#define ZEL_API __attribute__((visibility("default")))
#else
#define ZEL_API
#endif
