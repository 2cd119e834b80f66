/*
 * Gives each open popup a renderer of its own and reports to a Shower instead of painting into the
 * window's frame. Update carries renderers over by serial, reports the popups that went, then
 * renders the rest in order, announcing the new ones and presenting what was repainted. BoxOf and
 * FrameOf answer from the list Update left behind.
 */
#include "ui/window/popup_surfaces.h"

#include <algorithm>

#include "ui/core/popup.h"
#include "ui/core/user_control.h"
#include "ui/render/renderer.h"

namespace zel::ui {

PopupSurfaces::PopupSurfaces() = default;
PopupSurfaces::~PopupSurfaces() = default;

void PopupSurfaces::Update(const Form& form, double scale, Shower& shower) {
  const bool rescaled = scale != scale_;
  scale_ = scale;
  std::vector<Shown> now;
  for (const UserControl* c : form.Controls()) {
    for (const std::unique_ptr<Popup>& p : c->Popups().Open()) {
      const auto old = std::find_if(shown_.begin(), shown_.end(),
                                    [&](const Shown& o) { return o.serial == p->Serial(); });
      // Without a match the renderer stays null, which marks the popup as newly opened further
      // down.
      Shown s;
      if (old != shown_.end()) s = std::move(*old);
      s.popup = p.get();
      s.serial = p->Serial();
      s.box = ToPixelBox(p->Rect(), scale);
      now.push_back(std::move(s));
    }
  }
  // What stayed was moved out; what is left went.
  for (const Shown& gone : shown_) {
    // An entry that was moved into the new list has lost its renderer, so only popups no longer
    // open are reported.
    if (gone.renderer) shower.PopupClosed(gone.serial);
  }
  shown_ = std::move(now);
  for (Shown& s : shown_) {
    const bool opened = !s.renderer;
    if (opened) {
      s.renderer = std::make_unique<Renderer>(s.popup->GetForm());
      s.renderer->SetScale(scale);
    } else if (rescaled) {
      s.renderer->SetScale(scale);
      // Makes the renderer paint everything again, as its old pixels were drawn at another scale.
      s.renderer->InvalidateAll();
    }
    const std::vector<PixelBox>& drawn = s.renderer->Render();
    // The surface showing it takes the frame's size, which rounding may set a pixel apart.
    const Framebuffer& frame = s.renderer->Frame();
    s.box.x1 = s.box.x0 + frame.Width();
    s.box.y1 = s.box.y0 + frame.Height();
    // Comes after the render, since the box needs the frame's size, but before PresentPopup, so
    // the host knows the id when pixels arrive.
    if (opened) shower.PopupOpened(s.serial, ToPixelBox(s.popup->Anchor(), scale), s.box);
    if (!drawn.empty()) shower.PresentPopup(s.serial, frame, drawn);
  }
}

void PopupSurfaces::CloseAll(Shower& shower) {
  // Emptied before the calls, so the ids already find nothing. A popup still open is announced as
  // new by the next Update.
  std::vector<Shown> gone = std::move(shown_);
  shown_.clear();
  for (const Shown& s : gone) shower.PopupClosed(s.serial);
}

const PopupSurfaces::Shown* PopupSurfaces::ShownAs(uint64_t id) const {
  const auto it =
      std::find_if(shown_.begin(), shown_.end(), [id](const Shown& s) { return s.serial == id; });
  return it == shown_.end() ? nullptr : &*it;
}

PixelBox PopupSurfaces::BoxOf(uint64_t id) const {
  const Shown* s = ShownAs(id);
  return s ? s->box : PixelBox{};
}

// The frame belongs to the popup's renderer: do not keep the pointer past the next Update or
// CloseAll.
const Framebuffer* PopupSurfaces::FrameOf(uint64_t id) const {
  const Shown* s = ShownAs(id);
  return s ? &s->renderer->Frame() : nullptr;
}

}  // namespace zel::ui
