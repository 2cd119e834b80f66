// How dense the screen a real window opens on is, as a scale for Window::SetScale. Nothing
// here talks to a display: a real window reads the X server's resources through SDL's own
// connection once it is open (XResourceWatch), so a program that never opens one never
// touches the display.
#pragma once

namespace zel::ui {

// The scale ZEL_SCALE states (a number from 1 to 4, clamped into that range), or 0 when it
// is unset or states none. A stated scale overrides the display's.
double StatedScale();

// The scale a ZEL_SCALE or Xft.dpi value states, or 0 when it states none.
double ScaleFromText(const char* text);
double ScaleFromXResources(const char* resources);

}  // namespace zel::ui
