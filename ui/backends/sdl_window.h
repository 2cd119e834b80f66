// A real top-level window through SDL2: fixed client size, centred, the form's caption.
// Frames go through the window surface (no GPU path): only the rectangles that changed are
// copied and updated. SDL's events become input in the controls' queues.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/pixels/form_surface.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace zel::ui {

class SdlWindow : public FormSurface {
 public:
  // Opens and shows the window, drawn at `scale` (see Window::SetScale); by default the
  // display's (DisplayScale()). Raises kErrWindowSystem when there is no display or it
  // refuses the window.
  explicit SdlWindow(Form& form);
  SdlWindow(Form& form, double scale);
  ~SdlWindow() override;

  // Makes Run() return as soon as a frame has been presented, for start-up measurement.
  void SetExitAfterFirstFrame(bool exit) { exit_after_first_frame_ = exit; }
  // Called after every present, with the window's clock.
  void SetPresentObserver(std::function<void()> observer) { on_present_ = std::move(observer); }
  // Called on every pass of the loop, after the window's own events are taken and before
  // they are handled, for a library that needs its own events dispatched on this thread (an
  // accessibility bridge's GLib main context). It returns the longest the loop may then sleep
  // before the next pass, in milliseconds, or a negative number for no limit.
  void SetPassHook(std::function<int64_t()> hook) {
    pass_hook_ = std::move(hook);
    pass_limit_ = pass_hook_ ? 0 : -1;
  }

  // Presents the first frame, then waits for events and handles them until the window is
  // closed (or Close() is called). Sleeps while nothing happens: the only timeout is a
  // pending tooltip.
  void Run();
  // Ends Run() at its next turn; callable from a handler.
  void Close() { closed_ = true; }
  bool Closed() const { return closed_; }
  // Lets real time pass, handling events meanwhile. While a script runs (RunScript) the real
  // pointer is left out, so the script's input alone drives the window.
  void Wait(int64_t ms) override;
  uint32_t WindowId() const { return window_id_; }
  // Where the client area is on the screen, and its size, in pixels.
  PixelRect ScreenRect() const;

 protected:
  void PumpOsEvents() override;
  void Present(const std::vector<PixelRect>& rects) override;

 private:
  void Translate(const SDL_Event& event);
  void Button(const SDL_Event& event, bool down);
  void UpdateClock();
  // One wait for an event (at most `timeout_ms`, or until one comes when negative), then
  // everything it brought is handled and repainted.
  void Turn(int64_t timeout_ms);

  void PresentAll();
  bool EnsureSource();

  SDL_Window* window_ = nullptr;
  uint32_t window_id_ = 0;
  SDL_Surface* source_ = nullptr;  // wraps the framebuffer's pixels, no copy
  const void* source_pixels_ = nullptr;
  uint64_t start_ticks_ = 0;
  bool closed_ = false;
  bool exit_after_first_frame_ = false;
  bool presented_ = false;
  std::function<void()> on_present_;
  std::function<int64_t()> pass_hook_;
  int64_t pass_limit_ = -1;  // what the pass hook last allowed
  std::vector<SDL_Rect> sdl_rects_;
};

}  // namespace zel::ui
