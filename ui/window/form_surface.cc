/*
 * Gathers the rectangles repainted in a form's frame until the host takes them, and gives the host
 * one notice that some are waiting. The hooks on controls and their popups, Present() and
 * InvalidateAll() all lead to Changed(), which stays silent while told_ is set; TakeDamage()
 * empties the list and clears told_. Popups shown apart go through ApartShower into a list per id,
 * in the popup's own pixels.
 */
#include "ui/window/form_surface.h"

#include <algorithm>
#include <utility>

#include "ui/core/surface.h"
#include "ui/core/user_control.h"
#include "ui/window/clock.h"

namespace zel::ui {
namespace {

// Beyond this many separate rectangles one covering them all costs a host less than the list.
constexpr size_t kMaxDamageRects = 32;

// Folds `rect` into `rects` so that no two overlap: a host copies each pixel once.
void AddMerged(std::vector<PixelBox>& rects, PixelBox rect) {
  // Each union may reach rectangles already passed, so the scan starts over. With (0,0,10,10) and
  // (12,0,20,10) stored, adding (8,0,14,10) grows to (0,0,14,10), then to (0,0,20,10).
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = rects.begin(); it != rects.end(); ++it) {
      if (it->Intersects(rect)) {
        rect = rect.Union(*it);
        rects.erase(it);
        merged = true;
        break;
      }
    }
  }
  // A 33rd separate rectangle folds the list into one, so it never holds more than 32.
  if (rects.size() >= kMaxDamageRects) {
    for (const PixelBox& r : rects) rect = rect.Union(r);
    rects.clear();
  }
  rects.push_back(rect);
}

}  // namespace

FormSurface::FormSurface(Form& form) : Window(form) { WatchControls(); }

FormSurface::~FormSurface() {
  // The hooks capture this surface and must not outlive it. A control that has left the form may
  // be destroyed, so its pointer is compared but not followed.
  for (UserControl* c : watched_) {
    const std::vector<UserControl*>& all = GetForm().Controls();
    if (std::find(all.begin(), all.end(), c) == all.end()) continue;
    c->GetSurface().SetChangeHook({});
    c->Popups().SetChangeHook({});
  }
}

void FormSurface::Wait(int64_t ms) {
  SetNow(ClockAfter(Now(), ms));
  Refresh();
}

std::vector<PixelBox> FormSurface::TakeDamage() {
  WatchControls();
  told_ = true;  // bringing the frame up to date is no news to the one asking for it
  Refresh();
  // A rectangle from before the frame shrank may reach past it now.
  const PixelBox bounds = GetRenderer().Frame().Bounds();
  std::vector<PixelBox> out;
  for (const PixelBox& r : damage_) {
    const PixelBox clipped = r.Intersect(bounds);
    if (!clipped.Empty()) out.push_back(clipped);
  }
  damage_.clear();
  told_ = false;
  return out;
}

void FormSurface::InvalidateAll() {
  GetRenderer().InvalidateAll();
  Changed();
}

void FormSurface::SetNeedsRender(std::function<void()> callback) {
  needs_render_ = std::move(callback);
  told_ = false;
  WatchControls();
}

void FormSurface::Present(const std::vector<PixelBox>& rects) {
  const PixelBox bounds = GetRenderer().Frame().Bounds();
  for (const PixelBox& r : rects) {
    const PixelBox clipped = r.Intersect(bounds);
    if (!clipped.Empty()) AddMerged(damage_, clipped);
  }
  if (!damage_.empty()) Changed();
}

void FormSurface::ShowPopupsApart(PopupOpened opened, PopupClosed closed,
                                  std::optional<PixelBox> room) {
  const bool apart = opened || closed;
  // Detached before the callbacks change and attached after, so a notice raised by the switch
  // meets the callbacks that go with it.
  if (!apart) SetPopupShower(nullptr, std::nullopt);
  popup_opened_ = std::move(opened);
  popup_closed_ = std::move(closed);
  if (apart) SetPopupShower(&apart_shower_, room);
}

std::vector<PixelBox> FormSurface::TakePopupDamage(uint64_t id) {
  Refresh();
  const auto it = popup_damage_.find(id);
  if (it == popup_damage_.end()) return {};
  // The entry stays, emptied, while the popup is open; told_ is left as it was.
  return std::exchange(it->second, {});
}

void FormSurface::ApartShower::PopupOpened(uint64_t id, const PixelBox& anchor,
                                           const PixelBox& box) {
  // A new popup is wholly damaged: a box (100,40,180,100) gives (0,0,80,60).
  surface_.popup_damage_[id] = {{0, 0, box.Width(), box.Height()}};
  if (surface_.popup_opened_) surface_.popup_opened_(id, anchor, box);
}

void FormSurface::ApartShower::PopupClosed(uint64_t id) {
  surface_.popup_damage_.erase(id);
  if (surface_.popup_closed_) surface_.popup_closed_(id);
}

void FormSurface::ApartShower::PresentPopup(uint64_t id, const Framebuffer& frame,
                                            const std::vector<PixelBox>& rects) {
  std::vector<PixelBox>& damage = surface_.popup_damage_[id];
  for (const PixelBox& r : rects) {
    const PixelBox clipped = r.Intersect(frame.Bounds());
    if (!clipped.Empty()) AddMerged(damage, clipped);
  }
  surface_.Changed();
}

void FormSurface::WatchControls() {
  for (UserControl* c : GetForm().Controls()) {
    if (std::find(watched_.begin(), watched_.end(), c) != watched_.end()) continue;
    c->GetSurface().SetChangeHook([this] { Changed(); });
    c->Popups().SetChangeHook([this] { Changed(); });
    watched_.push_back(c);
  }
}

void FormSurface::Changed() {
  if (told_ || !needs_render_) return;
  // Set before the call, so a change made inside the callback does not call it again.
  told_ = true;
  needs_render_();
}

}  // namespace zel::ui
