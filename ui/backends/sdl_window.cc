#include "ui/backends/sdl_window.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <tuple>

#include "ui/backends/display_scale.h"
#include "ui/backends/sdl_keys.h"
#include "ui/backends/sdl_library.h"
#include "ui/backends/x11_errors.h"
#include "ui/core/user_control.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/window/clock.h"

namespace zel::ui {
namespace {

// Events taken from SDL's queue per pump; the rest wait for the next one, so a flood of
// motion cannot keep a handler's DoEvents from returning.
constexpr int kMaxEventsPerPump = 256;

[[noreturn]] void Fail(const std::string& what) {
  throw Error(kErrWindowSystem, kToolkitSource, what + ": " + Sdl().GetError());
}

MouseButton ButtonOf(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::kLeft;
    case SDL_BUTTON_RIGHT:
      return MouseButton::kRight;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::kMiddle;
    default:
      return MouseButton::kNone;
  }
}

// With no display SDL falls back to drivers that draw nowhere; a window there would run
// unseen for ever. They count only when asked for by name.
bool DrawsNowhere(const char* driver) {
  if (!driver) return true;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || name != asked;
}

}  // namespace

SdlWindow::SdlWindow(Form& form, ScaleObserver on_scale)
    : FormSurface(form), on_scale_(std::move(on_scale)) {
  const double stated = StatedScale();
  Open(stated > 0 ? stated : 1, stated <= 0);
}

SdlWindow::SdlWindow(Form& form, double scale) : FormSurface(form) { Open(scale, false); }

void SdlWindow::Open(double scale, bool follow_display) {
  SetScale(scale);
  // The window surface is a plain memory copy; the accelerated path costs a GL context,
  // many megabytes and several times the time to open and to present, for no gain here.
  Sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  KeepXErrorsNonFatalFromTheStart();
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
  if (DrawsNowhere(Sdl().GetCurrentVideoDriver())) {
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
    throw Error(kErrWindowSystem, kToolkitSource,
                "cannot open the display: no X11 or Wayland display is available");
  }
  KeepXErrorsNonFatal();
  const Form& form = GetForm();
  const int w = std::max(1, TwipsToPixel(form.ClientWidth(), Scale()));
  const int h = std::max(1, TwipsToPixel(form.ClientHeight(), Scale()));
  // Hidden until it has the display's scale and the size that goes with it.
  window_ = Sdl().CreateWindow(form.Caption().c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_HIDDEN);
  if (!window_) {
    const std::string why = Sdl().GetError();
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
    throw Error(kErrWindowSystem, kToolkitSource, "cannot open a window: " + why);
  }
  window_id_ = Sdl().GetWindowID(window_);
  // SDL sets handlers of its own while it makes a window and puts back the one it found at
  // start; ours must be the one in force whenever a late request fails.
  KeepXErrorsNonFatal();
  if (follow_display) {
    resources_ = XResourceWatch(window_);
    FollowDisplay();
  }
  Sdl().ShowWindow(window_);
  shown_ = true;
  popups_ = std::make_unique<SdlPopups>(window_);
  SetPopupShower(popups_.get(), popups_->Room());
  start_ticks_ = Sdl().GetTicks64();
}

void SdlWindow::FollowDisplay() {
  if (!resources_.OnX()) return;
  const double from_x = resources_.Scale();
  const double scale = from_x > 0 ? from_x : 1;
  if (scale == Scale()) return;
  if (on_scale_) on_scale_(scale);
  SetScale(scale);
  const Form& form = GetForm();
  Sdl().SetWindowSize(window_, std::max(1, TwipsToPixel(form.ClientWidth(), scale)),
                      std::max(1, TwipsToPixel(form.ClientHeight(), scale)));
}

SdlWindow::~SdlWindow() {
  // Teardown is when requests for a window already gone fail (BadWindow): report, not exit.
  KeepXErrorsNonFatal();
  popups_.reset();
  if (source_) Sdl().FreeSurface(source_);
  Sdl().DestroyWindow(window_);
  Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::UpdateClock() { SetNow(static_cast<int64_t>(Sdl().GetTicks64() - start_ticks_)); }

void SdlWindow::Run() {
  UpdateClock();
  Refresh();
  if (!presented_) PresentAll();
  while (!closed_ && !(exit_after_first_frame_ && presented_)) {
    const std::optional<int64_t> due = GetTooltip().DueAt();
    Turn(due ? std::max<int64_t>(*due - Now(), 1) : -1);
  }
}

void SdlWindow::Wait(int64_t ms) {
  UpdateClock();
  const int64_t deadline = ClockAfter(Now(), ms);
  while (!closed_ && Now() < deadline) {
    int64_t timeout = deadline - Now();
    if (const std::optional<int64_t> due = GetTooltip().DueAt()) {
      timeout = std::clamp<int64_t>(*due - Now(), 1, timeout);
    }
    Turn(timeout);
  }
  Refresh();
  PresentPending();
}

void SdlWindow::Turn(int64_t timeout_ms) {
  if (pass_limit_ >= 0)
    timeout_ms = timeout_ms < 0 ? pass_limit_ : std::min(timeout_ms, pass_limit_);
  // Changes made outside the loop are shown by this turn, without waiting for an event.
  if (!pending_.empty() || expose_due_) timeout_ms = 0;
  ++turn_depth_;
  struct Done {
    int& depth;
    ~Done() { --depth; }
  } done{turn_depth_};
  SDL_Event event;
  const int got = timeout_ms < 0
                      ? Sdl().WaitEvent(&event)
                      : Sdl().WaitEventTimeout(
                            &event, static_cast<int>(std::min<int64_t>(timeout_ms, INT_MAX)));
  UpdateClock();
  if (got) Translate(event);
  PumpOsEvents();
  // What the hook runs may change the controls: the repaint below shows it.
  if (pass_hook_) pass_limit_ = pass_hook_();
  DispatchQueued();
  PresentPending();
}

void SdlWindow::PumpOsEvents() {
  // A DoEvents outside the loop (a host's long work) shows what came before it.
  if (turn_depth_ == 0) PresentPending();
  UpdateClock();
  SDL_Event event;
  for (int i = 0; i < kMaxEventsPerPump && Sdl().PollEvent(&event); ++i) Translate(event);
}

PixelBox SdlWindow::ScreenRect() const {
  int x = 0, y = 0, w = 0, h = 0;
  Sdl().GetWindowPosition(window_, &x, &y);
  Sdl().GetWindowSize(window_, &w, &h);
  return {x, y, x + w, y + h};
}

void SdlWindow::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != window_id_) {
        const std::optional<uint64_t> popup = popups_->PopupOf(event.window.windowID);
        if (popup && event.window.event == SDL_WINDOWEVENT_EXPOSED) popups_->PresentAll(*popup);
        break;
      }
      if (event.window.event == SDL_WINDOWEVENT_MOVED) SetPopupRoom(popups_->Room());
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !Scripting()) QueueLeave();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) expose_due_ = true;
      if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) FollowDisplay();
      break;
    case SDL_SYSWMEVENT:
      if (resources_.Changed(event)) FollowDisplay();
      break;
    case SDL_MOUSEMOTION:
      if (PopupPointer(event)) break;
      if (event.motion.windowID == window_id_ && !Scripting()) {
        QueueMove(event.motion.x, event.motion.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (PopupPointer(event)) break;
      if (event.button.windowID == window_id_ && !Scripting()) {
        Button(event, event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.windowID == window_id_ && !Scripting()) {
        const Key key = KeyOfSdl(event.key.keysym.sym);
        if (key != Key::kNone) {
          QueueKey(event.type == SDL_KEYDOWN, key, ModifiersOfSdl(event.key.keysym.mod));
        }
      }
      break;
    default:
      break;
  }
}

void SdlWindow::Button(const SDL_Event& event, bool down) {
  const MouseButton button = ButtonOf(event.button.button);
  if (button == MouseButton::kNone) return;
  // A press can arrive with no motion before it (the first click into a window).
  if (!PointerInside() || PointerX() != event.button.x || PointerY() != event.button.y) {
    QueueMove(event.button.x, event.button.y);
  }
  if (down) {
    QueueDown(button);
  } else {
    QueueUp(button);
  }
}

bool SdlWindow::PopupPointer(const SDL_Event& event) {
  const bool motion = event.type == SDL_MOUSEMOTION;
  const std::optional<uint64_t> popup =
      popups_->PopupOf(motion ? event.motion.windowID : event.button.windowID);
  if (!popup) return false;
  if (Scripting()) return true;
  if (motion) {
    QueuePopupMove(*popup, event.motion.x, event.motion.y);
    return true;
  }
  const MouseButton button = ButtonOf(event.button.button);
  if (button == MouseButton::kNone) return true;
  // As in the window itself: a press may come with no motion before it.
  QueuePopupMove(*popup, event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    QueueDown(button);
  } else {
    QueueUp(button);
  }
  return true;
}

bool SdlWindow::EnsureSource() {
  const Framebuffer& frame = GetRenderer().Frame();
  if (frame.Width() <= 0 || frame.Height() <= 0) return false;
  const void* pixels = frame.Row(0);
  if (source_ && source_pixels_ == pixels && source_->w == frame.Width() &&
      source_->h == frame.Height()) {
    return true;
  }
  if (source_) Sdl().FreeSurface(source_);
  source_ =
      Sdl().CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), frame.Width(), frame.Height(),
                                           32, frame.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  source_pixels_ = pixels;
  if (!source_) return false;
  // Copy, never blend: the frame is opaque and blending would only cost time.
  Sdl().SetSurfaceBlendMode(source_, SDL_BLENDMODE_NONE);
  int w = 0, h = 0;
  Sdl().GetWindowSize(window_, &w, &h);
  if (w != frame.Width() || h != frame.Height()) {
    Sdl().SetWindowSize(window_, frame.Width(), frame.Height());
  }
  return true;
}

void SdlWindow::Present(const std::vector<PixelBox>& rects) {
  pending_.insert(pending_.end(), rects.begin(), rects.end());
}

void SdlWindow::PresentPending() {
  if (expose_due_) {
    pending_.clear();
    PresentAll();
    return;
  }
  if (pending_.empty()) return;
  std::vector<PixelBox> rects;
  rects.swap(pending_);
  // A rectangle repainted twice in the turn is sent once.
  std::sort(rects.begin(), rects.end(), [](const PixelBox& a, const PixelBox& b) {
    return std::tie(a.y0, a.x0, a.y1, a.x1) < std::tie(b.y0, b.x0, b.y1, b.x1);
  });
  rects.erase(std::unique(rects.begin(), rects.end(),
                          [](const PixelBox& a, const PixelBox& b) {
                            return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
                          }),
              rects.end());
  PresentToWindow(rects);
}

void SdlWindow::PresentToWindow(const std::vector<PixelBox>& rects) {
  if (!shown_ || !EnsureSource()) return;
  SDL_Surface* target = Sdl().GetWindowSurface(window_);
  if (!target) return;  // the window is being torn down or resized; EXPOSED brings it back
  sdl_rects_.clear();
  for (const PixelBox& r : rects) {
    SDL_Rect from{r.x0, r.y0, r.Width(), r.Height()};
    SDL_Rect to = from;
    if (Sdl().BlitSurface(source_, &from, target, &to) == 0) sdl_rects_.push_back(to);
  }
  if (sdl_rects_.empty()) return;
  Sdl().UpdateWindowSurfaceRects(window_, sdl_rects_.data(), static_cast<int>(sdl_rects_.size()));
  presented_ = true;
  if (on_present_) on_present_();
}

void SdlWindow::PresentAll() {
  expose_due_ = false;
  pending_.clear();
  const Framebuffer& frame = GetRenderer().Frame();
  PresentToWindow({frame.Bounds()});
}

}  // namespace zel::ui
