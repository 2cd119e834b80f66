#include "ui/backends/sdl_popups.h"

#include <algorithm>

#include "ui/backends/sdl_library.h"
#include "ui/backends/x11_errors.h"

namespace zel::ui {

SdlPopups::~SdlPopups() {
  for (Shown& s : shown_) Free(s);
}

void SdlPopups::Free(Shown& shown) {
  if (shown.source) Sdl().FreeSurface(shown.source);
  if (shown.window) {
    Sdl().DestroyWindow(shown.window);
    // Requests still in flight for the window now gone fail (BadWindow), and SDL may have put
    // back the handler it found while it took the window down: report them, never exit.
    KeepXErrorsNonFatal();
  }
  shown = {};
}

SdlPopups::Shown* SdlPopups::Find(uint64_t id) {
  const auto it =
      std::find_if(shown_.begin(), shown_.end(), [id](const Shown& s) { return s.id == id; });
  return it == shown_.end() ? nullptr : &*it;
}

std::optional<uint64_t> SdlPopups::PopupOf(uint32_t window_id) const {
  for (const Shown& s : shown_) {
    if (s.window_id == window_id) return s.id;
  }
  return std::nullopt;
}

std::optional<PixelBox> SdlPopups::Room() const {
  const int display = Sdl().GetWindowDisplayIndex(owner_);
  SDL_Rect usable;
  if (display < 0 || Sdl().GetDisplayUsableBounds(display, &usable) != 0) return std::nullopt;
  int x = 0, y = 0;
  Sdl().GetWindowPosition(owner_, &x, &y);
  return PixelBox{usable.x - x, usable.y - y, usable.x + usable.w - x, usable.y + usable.h - y};
}

void SdlPopups::PopupOpened(uint64_t id, const PixelBox& /*anchor*/, const PixelBox& box) {
  int x = 0, y = 0;
  Sdl().GetWindowPosition(owner_, &x, &y);
  Shown s;
  s.id = id;
  // A popup-menu window is one the window manager leaves alone: no frame, no focus, above.
  s.window = Sdl().CreateWindow(
      "", x + box.x0, y + box.y0, std::max(1, box.Width()), std::max(1, box.Height()),
      SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
  // SDL puts back the X error handler it found while it makes a window.
  KeepXErrorsNonFatal();
  if (!s.window) return;  // the popup still works by keys; nothing shows it
  s.window_id = Sdl().GetWindowID(s.window);
  shown_.push_back(s);
}

void SdlPopups::PopupClosed(uint64_t id) {
  const auto it =
      std::find_if(shown_.begin(), shown_.end(), [id](const Shown& s) { return s.id == id; });
  if (it == shown_.end()) return;
  Free(*it);
  shown_.erase(it);
}

void SdlPopups::PresentPopup(uint64_t id, const Framebuffer& frame,
                             const std::vector<PixelBox>& rects) {
  Shown* s = Find(id);
  if (!s || frame.Width() <= 0 || frame.Height() <= 0) return;
  if (!s->source || s->frame != &frame || s->source->pixels != frame.Row(0) ||
      s->source->w != frame.Width() || s->source->h != frame.Height()) {
    if (s->source) Sdl().FreeSurface(s->source);
    s->source = Sdl().CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.Row(0)),
                                                     frame.Width(), frame.Height(), 32,
                                                     frame.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    s->frame = &frame;
    if (!s->source) return;
    Sdl().SetSurfaceBlendMode(s->source, SDL_BLENDMODE_NONE);
  }
  SDL_Surface* target = Sdl().GetWindowSurface(s->window);
  if (!target) return;
  std::vector<SDL_Rect> done;
  for (const PixelBox& r : rects) {
    SDL_Rect from{r.x0, r.y0, r.Width(), r.Height()};
    SDL_Rect to = from;
    if (Sdl().BlitSurface(s->source, &from, target, &to) == 0) done.push_back(to);
  }
  if (done.empty()) return;
  Sdl().UpdateWindowSurfaceRects(s->window, done.data(), static_cast<int>(done.size()));
  presented_ = true;
}

void SdlPopups::PresentAll(uint64_t id) {
  Shown* s = Find(id);
  if (s && s->frame) PresentPopup(id, *s->frame, {s->frame->Bounds()});
}

}  // namespace zel::ui
