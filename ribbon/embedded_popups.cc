// An embedded ribbon's popups in surfaces its host shows: each is told to the host's
// PopupHost as it opens and closes, rendered into a buffer of the host's and given the
// pointer in its own pixels.
#include <optional>
#include <string>
#include <vector>

#include "ribbon/embedded_ribbon_impl.h"
#include "ui/core/popup.h"
#include "ui/core/popup_list.h"
#include "zelribbon/embedded_ribbon.h"

namespace zel {
namespace {

PixelRect ToRect(const ui::PixelBox& box) { return {box.x0, box.y0, box.Width(), box.Height()}; }

ui::PixelBox ToBox(const PixelRect& rect) {
  return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

}  // namespace

void EmbeddedRibbon::SetPopupHost(PopupHost* host, std::optional<PixelRect> room) {
  ui::FormSurface& surface = *impl_->surface;
  // Popups open now were shown by the host going away (or over the buffer): they close, and
  // the one that showed them hears it before the new host is set.
  for (ui::UserControl* c : impl_->form.Controls()) c->Popups().CloseAll(ui::PopupClose::kOwner);
  surface.ShowPopupsApart({}, {}, std::nullopt);
  impl_->popup_host = host;
  if (!host) return;
  std::optional<ui::PixelBox> box;
  if (room) box = ToBox(*room);
  // The inside, not this: the lambdas must follow the ribbon when it is moved.
  Impl* impl = impl_.get();
  surface.ShowPopupsApart(
      [impl](uint64_t id, const ui::PixelBox& anchor, const ui::PixelBox& rect) {
        if (impl->popup_host) impl->popup_host->OpenPopup(id, ToRect(anchor), ToRect(rect));
      },
      [impl](uint64_t id) {
        if (impl->popup_host) impl->popup_host->ClosePopup(id);
      },
      box);
}

std::vector<PixelRect> EmbeddedRibbon::RenderPopup(PopupId id, uint8_t* pixels, int stride_bytes,
                                                   PixelFormat format) {
  if (!pixels) embedded::Refuse("the pixel buffer is null");
  embedded::CheckFormat(format);
  ui::FormSurface& surface = *impl_->surface;
  const ui::Framebuffer* frame = surface.PopupFrame(id);
  if (!frame) return {};
  if (stride_bytes < frame->Width() * 4) {
    embedded::Refuse("a stride of " + std::to_string(stride_bytes) + " bytes is below " +
                     std::to_string(frame->Width()) + " pixels of 4 bytes");
  }
  const std::vector<ui::PixelBox> damage = surface.TakePopupDamage(id);
  std::vector<PixelRect> written;
  written.reserve(damage.size());
  for (const ui::PixelBox& r : damage) {
    embedded::CopyRect(*frame, r, pixels, stride_bytes, format);
    written.push_back(ToRect(r));
  }
  return written;
}

void EmbeddedRibbon::PopupPointerMove(PopupId id, int x, int y) {
  impl_->surface->PopupMoveTo(id, x, y);
}

void EmbeddedRibbon::PopupPointerDown(PopupId id, MouseButton button) {
  embedded::CheckButton(button);
  impl_->surface->PopupPress(id, button);
}

void EmbeddedRibbon::PopupPointerUp(PopupId id, MouseButton button) {
  embedded::CheckButton(button);
  impl_->surface->PopupRelease(id, button);
}

void EmbeddedRibbon::ClosePopup(PopupId id) { impl_->surface->ClosePopup(id); }

}  // namespace zel
