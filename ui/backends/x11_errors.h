// Keeps X protocol errors from ending the program. Xlib's default handler exits on any
// error, and SDL can send a request to a window the server has already destroyed while a
// window closes; a toolkit must not take its host down for that.
#pragma once

namespace zel::ui {

// Installs a handler that reports X errors on stderr and goes on. Does nothing unless SDL's
// X11 driver has loaded libX11.
void KeepXErrorsNonFatal();

}  // namespace zel::ui
