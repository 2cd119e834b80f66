/*
 * Mirrors a rectangle of another surface in a popup: elements there get copies, and input on a
 * copy is passed to the original's handlers. Sync does the mirroring, at construction and again
 * after keys and pointer events: it lists the elements in the area, rebuilds the copies if that
 * list changed, copies each look and lays the badges on top. A copy finds its original by family,
 * index and id rather than by a stored pointer, so one that was unloaded or replaced is noticed.
 * Positions lose the area's origin on the way in, and pointer positions gain it on the way back.
 */
#include "ribbon/minimized/panel_popup.h"

#include "ui/core/surface.h"

namespace zel {
namespace {

// Strict comparisons, so bounds that only touch do not meet: one spanning 0 to 100 and one
// spanning 100 to 200 share an edge but no area.
bool Meets(const ui::Bounds& a, const ui::Bounds& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

}  // namespace

PanelPopup::PanelPopup(ui::PopupKind kind, std::string owner, ui::Surface& source,
                       const ui::Bounds& area, ui::Color back)
    : ui::Popup(kind, std::move(owner)), source_(source), area_(area) {
  GetSurface().SetMeasurer(&source.Measurer());
  SetBackColor(back);
  // Element 0 of each family stays hidden; copies and badges are numbered from 1.
  image_(0).SetVisible(false);
  label_(0).SetVisible(false);
  badge_(0).SetVisible(false);
  ConnectHandlers(image_.Handlers());
  ConnectHandlers(label_.Handlers());
  GetSurface().SetKeyHandler([this](const ui::KeyArgs& args) {
    if (on_key) on_key(args);
    Sync();
  });
  // The callbacks are still empty during construction, so this pass shows no badges; a later Sync
  // brings them.
  Sync();
}

// Hidden elements too: a hover or press look shows one of them later, in the same place.
std::vector<PanelPopup::Shown> PanelPopup::InArea() const {
  std::vector<Shown> shown;
  for (const ui::Element* e : source_.ZOrdered()) {
    // An element without a family is skipped, since Source could not look it up again.
    if (e->Family() == nullptr || !Meets(e->GetBounds(), area_)) continue;
    shown.push_back({e->Family(), e->Index(), e->Id()});
  }
  return shown;
}

void PanelPopup::Sync() {
  const std::vector<Shown> now = InArea();
  bool same = now.size() == shown_.size();
  // Ids are compared in stacking order, so a mere change of order, say 7, 9 to 9, 7, rebuilds the
  // copies too.
  for (size_t n = 0; same && n < now.size(); ++n) same = now[n].id == shown_[n].id;
  if (!same) Rebuild(now);
  for (size_t n = 0; n < shown_.size(); ++n) {
    if (const ui::Element* from = Source(static_cast<int>(n) + 1)) {
      CopyLook(*from, static_cast<int>(n) + 1);
    }
  }
  ShowBadges();
  GetSurface().InvalidateAll();
}

// Loaded in the source's order, so the copies stack as the originals do.
void PanelPopup::Rebuild(const std::vector<Shown>& shown) {
  // The old copies go while shown_ still holds the old list, whose length says how many there are.
  // The two families share one numbering, so a copy missing from image_ is in label_.
  for (size_t n = 0; n < shown_.size(); ++n) {
    ui::FamilyBase& family = image_.IsLoaded(static_cast<int>(n) + 1)
                                 ? static_cast<ui::FamilyBase&>(image_)
                                 : static_cast<ui::FamilyBase&>(label_);
    family.Unload(static_cast<int>(n) + 1);
  }
  shown_ = shown;
  for (size_t n = 0; n < shown_.size(); ++n) {
    const int copy = static_cast<int>(n) + 1;
    if (shown_[n].family->Kind() == ui::ElementKind::kImage) {
      image_.Load(copy);
    } else {
      label_.Load(copy);
    }
  }
}

void PanelPopup::CopyLook(const ui::Element& from, int copy) {
  ui::Element* to = nullptr;
  if (from.Kind() == ui::ElementKind::kImage && image_.IsLoaded(copy)) {
    image_(copy).CopyFrom(static_cast<const ui::ImageElement&>(from));
    to = &image_(copy);
  } else if (from.Kind() == ui::ElementKind::kLabel && label_.IsLoaded(copy)) {
    label_(copy).CopyFrom(static_cast<const ui::LabelElement&>(from));
    to = &label_(copy);
  }
  if (to == nullptr) return;
  // The popup's origin is the area's corner: an original at left 1200 in an area starting at 1000
  // is placed at 200.
  to->SetLeft(from.Left() - area_.left);
  to->SetTop(from.Top() - area_.top);
  to->SetWidth(from.Width());
  to->SetHeight(from.Height());
  // Hidden originals have hidden copies, so a hover look appears here as soon as the original's is
  // shown and Sync runs.
  to->SetVisible(from.Visible());
}

// Loaded afresh each time, so they stay above every copy.
void PanelPopup::ShowBadges() {
  for (int i : badge_.LoadedIndexes()) {
    if (i != 0) badge_.Unload(i);
  }
  if (!badges) return;
  int n = 0;
  for (const ui::OverlayMark& mark : badges()) {
    if (mark.kind != ui::OverlayKind::kBadge || !Meets(mark.area, area_)) continue;
    // Counted only for marks that are shown, so badge numbers have no gaps.
    badge_.Load(++n);
    ui::LabelElement& badge = badge_(n);
    badge.SetAutoSize(false);
    badge.SetCaption(mark.text);
    badge.SetAlignment(ui::Alignment::kCenter);
    badge.SetBackStyle(ui::BackStyle::kOpaque);
    badge.SetBackColor(mark.paper);
    badge.SetForeColor(mark.ink);
    badge.SetLeft(mark.area.left - area_.left);
    badge.SetTop(mark.area.top - area_.top);
    badge.SetWidth(mark.area.width);
    badge.SetHeight(mark.area.height);
    badge.SetVisible(true);
  }
}

ui::Element* PanelPopup::Source(int copy) const {
  if (copy < 1 || copy > static_cast<int>(shown_.size())) return nullptr;
  const Shown& s = shown_[static_cast<size_t>(copy) - 1];
  ui::Element* e = s.family->Find(s.index);
  // The id tells an element loaded later at the same index from the one that was copied; a
  // mismatch counts as gone.
  return e != nullptr && e->Id() == s.id ? e : nullptr;
}

ui::MouseArgs PanelPopup::ToSource(const ui::MouseArgs& args) const {
  ui::MouseArgs out = args;
  out.x += area_.left;
  out.y += area_.top;
  return out;
}

// Each event goes to the original's own handler, by its index, in the source's twips.
void PanelPopup::ConnectHandlers(ui::FamilyHandlers& h) {
  auto pass = [this](ui::MouseHandler ui::FamilyHandlers::*which) {
    return [this, which](int copy, const ui::MouseArgs& args) {
      if (ui::Element* from = Source(copy)) {
        // Looked up at the time of the event, so a handler the ribbon sets after the popup was
        // built is used as well.
        const ui::MouseHandler& handler = from->Family()->Handlers().*which;
        if (handler) handler(from->Index(), ToSource(args));
      }
      // Runs even when the original is gone, which replaces the stale copy.
      Sync();
    };
  };
  h.mouse_move = pass(&ui::FamilyHandlers::mouse_move);
  h.mouse_down = pass(&ui::FamilyHandlers::mouse_down);
  h.mouse_up = pass(&ui::FamilyHandlers::mouse_up);
  h.click = [this](int copy) {
    ui::Element* from = Source(copy);
    // Without an original or a click handler nothing happened, so neither on_click nor Sync runs.
    if (from == nullptr || !from->Family()->Handlers().click) return;
    from->Family()->Handlers().click(from->Index());
    if (on_click) on_click();
    Sync();
  };
}

std::vector<ui::PopupItem> PanelPopup::Items() const {
  std::vector<ui::PopupItem> out;
  if (!items) return out;
  for (ui::PopupItem item : items()) {
    if (!Meets(item.rect, area_)) continue;
    item.rect.left -= area_.left;
    item.rect.top -= area_.top;
    out.push_back(std::move(item));
  }
  return out;
}

void PanelPopup::PointerLeft() {
  // The owner clears the hover on the originals first; Sync then carries the cleared look to the
  // copies.
  if (on_left) on_left();
  Sync();
}

void PanelPopup::Closed(ui::PopupClose why) {
  if (on_closed) on_closed(why);
}

}  // namespace zel
