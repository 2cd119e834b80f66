// Marks what libzelribbon_qt exports; everything else is built with hidden visibility.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define ZEL_QT_API __attribute__((visibility("default")))
#else
#define ZEL_QT_API
#endif
