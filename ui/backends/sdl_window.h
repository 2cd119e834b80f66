// A real top-level window through SDL2: fixed client size, centred, the form's caption.
// Frames go through the window surface (no GPU path): only the rectangles that changed are
// copied and updated. SDL's events become input in the controls' queues.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/backends/sdl_popups.h"
#include "ui/backends/x11_resources.h"
#include "ui/window/form_surface.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace zel::ui {

class SdlWindow : public FormSurface {
 public:
  // Told of each new scale the window takes from the display, before it draws at it, so
  // that a host can dress its controls for that density (denser skins, text measured there).
  using ScaleObserver = std::function<void(double scale)>;

  // Opens and shows the window at the display's scale and follows it: ZEL_SCALE when it
  // states one (kept then), else the X server's Xft.dpi / 96, read again whenever the
  // server's resources change (xrdb) or the window moves to another display; else 1. A
  // display scale other than 1 reaches `on_scale` before the window shows. Raises
  // kErrWindowSystem when there is no display or it refuses the window.
  explicit SdlWindow(Form& form, ScaleObserver on_scale = {});
  // Opens and shows the window drawn at `scale` (see Window::SetScale), whatever the display.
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
  PixelBox ScreenRect() const;
  // The popups, each in a window of its own.
  SdlPopups& Popups() { return *popups_; }

  // One turn of the loop without waiting: what has come is handled and repainted, and the
  // changes are presented once.
  void Poll() { Turn(0); }

 protected:
  void PumpOsEvents() override;
  void Present(const std::vector<PixelBox>& rects) override;
  // Copies the rectangles of the frame to the window and has SDL update them there, which
  // on X ends on a round trip to the server (so that it has read the pixels).
  virtual void PresentToWindow(const std::vector<PixelBox>& rects);

 private:
  void Open(double scale, bool follow_display);
  // Takes the display's scale when it differs from the window's: the observer is told, the
  // frame is drawn at it from the next repaint and the window takes the frame's new size.
  void FollowDisplay();
  void Translate(const SDL_Event& event);
  void Button(const SDL_Event& event, bool down);
  // The pointer over a popup's own window; false for an event of no popup's window.
  bool PopupPointer(const SDL_Event& event);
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
  bool shown_ = false;  // nothing is presented to the window before it shows
  ScaleObserver on_scale_;
  XResourceWatch resources_;
  std::function<void()> on_present_;
  std::function<int64_t()> pass_hook_;
  int64_t pass_limit_ = -1;  // what the pass hook last allowed
  std::vector<SDL_Rect> sdl_rects_;
  std::unique_ptr<SdlPopups> popups_;
  // Presents the turn's changes, gathered since the last present, at once.
  void PresentPending();

  // What the repaints since the last present changed, presented once at the end of a turn
  // (or when a DoEvents outside the loop pumps), so that one turn is one present however
  // many changes arrive in it. An expose is answered by that present, whole.
  std::vector<PixelBox> pending_;
  bool expose_due_ = false;
  int turn_depth_ = 0;
};

}  // namespace zel::ui
