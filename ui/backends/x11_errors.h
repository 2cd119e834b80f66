// Keeps X protocol errors from ending the program. Xlib's default handler exits on any
// error, and SDL can send a request to a window the server has already destroyed while a
// window closes; a toolkit must not take its host down for that.
#pragma once

namespace zel::ui {

// Installs a handler that reports X errors on stderr and goes on. Does nothing unless SDL's
// X11 driver has loaded libX11.
void KeepXErrorsNonFatal();

// The same before SDL's video starts, on an X display: SDL keeps the handler it finds then and
// puts it back after its own calls (and its safety net hands errors on to it), so a late
// failing request then reaches ours, not Xlib's exiting default. Loads libX11 for that, as
// SDL's X11 driver is about to; does nothing without a DISPLAY.
void KeepXErrorsNonFatalFromTheStart();

}  // namespace zel::ui
