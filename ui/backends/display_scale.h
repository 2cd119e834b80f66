// How dense the screen a real window opens on is, as a scale for Window::SetScale.
#pragma once

namespace zel::ui {

// ZEL_SCALE when it holds a valid scale (a number from 1 to 4); else the X server's Xft.dpi
// divided by 96; else 1. Outside the valid range a stated value is clamped into it.
double DisplayScale();

// The scale a ZEL_SCALE or Xft.dpi value states, or 0 when it states none.
double ScaleFromText(const char* text);
double ScaleFromXResources(const char* resources);

}  // namespace zel::ui
