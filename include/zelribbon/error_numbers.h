// The toolkit's error numbers. The small ones keep the meaning callers of a desktop
// toolkit know; the 30000 range is ours and stays clear of system codes OR-ed with 10000.
#pragma once

#include <cstdint>

namespace zel::ui {

inline constexpr int32_t kErrInvalidArgument = 5;         // a call's argument is not allowed
inline constexpr int32_t kErrOverflow = 6;                // a value does not fit its type
inline constexpr int32_t kErrSubscriptOutOfRange = 9;     // index outside a table or list
inline constexpr int32_t kErrTypeMismatch = 13;           // a value cannot be converted
inline constexpr int32_t kErrObjectNotSet = 91;           // a required reference is missing
inline constexpr int32_t kErrIndexNotLoaded = 30001;      // element index not loaded
inline constexpr int32_t kErrIndexAlreadyLoaded = 30002;  // Load of an index that exists
inline constexpr int32_t kErrUnloadTemplate = 30003;      // Unload of index 0
inline constexpr int32_t kErrInvalidPicture = 30004;      // bytes are not a decodable picture
inline constexpr int32_t kErrResourceNotFound = 30005;    // no embedded resource by that name
inline constexpr int32_t kErrNotAPool = 30006;            // Load/Unload on a single element
inline constexpr int32_t kErrFontNotFound = 30007;        // no installed face for a font
inline constexpr int32_t kErrFileFormat = 30008;          // a saved or design file is malformed
inline constexpr int32_t kErrFileIo = 30009;              // a file could not be read or written
inline constexpr int32_t kErrWindowSystem = 30010;        // no display, or it refused a window
inline constexpr int32_t kErrSvgUnsupported = 30011;      // SVG pictures: no decoder on Windows

// Source string of errors raised by the toolkit itself.
inline constexpr const char* kToolkitSource = "zel.ui";

}  // namespace zel::ui

namespace zel {
using ui::kErrFileFormat;
using ui::kErrFileIo;
using ui::kErrFontNotFound;
using ui::kErrIndexAlreadyLoaded;
using ui::kErrIndexNotLoaded;
using ui::kErrInvalidArgument;
using ui::kErrInvalidPicture;
using ui::kErrNotAPool;
using ui::kErrObjectNotSet;
using ui::kErrOverflow;
using ui::kErrResourceNotFound;
using ui::kErrSubscriptOutOfRange;
using ui::kErrSvgUnsupported;
using ui::kErrTypeMismatch;
using ui::kErrUnloadTemplate;
using ui::kErrWindowSystem;
}  // namespace zel
