#include "ribbon/collapse/group_popup.h"

#include "ribbon/collapse/block_families.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"

namespace zel {
namespace {

// Room between the block and the popup's edge, as the panel leaves round its blocks.
constexpr float kMargin = 4 * ui::kTwipsPerPixel;

std::unique_ptr<ui::FamilyBase> FamilyLike(ui::Surface& surface, const ui::FamilyBase& source) {
  if (source.Kind() == ui::ElementKind::kLabel) {
    return std::make_unique<ui::LabelFamily>(surface, source.Name());
  }
  return std::make_unique<ui::ImageFamily>(surface, source.Name());
}

// `to` takes everything `from` shows, moved by (dx, dy). Hidden first and shown last, so the
// area it covered and the area it covers are both repainted.
void CopyElement(const ui::Element& from, ui::Element& to, float dx, float dy) {
  to.SetVisible(false);
  if (from.Kind() == ui::ElementKind::kLabel) {
    static_cast<ui::LabelElement&>(to).CopyFrom(static_cast<const ui::LabelElement&>(from));
  } else {
    static_cast<ui::ImageElement&>(to).CopyFrom(static_cast<const ui::ImageElement&>(from));
  }
  to.SetLeft(from.Left() + dx);
  to.SetTop(from.Top() + dy);
  to.SetVisible(from.Visible());
}

ui::Element& Loaded(ui::FamilyBase& family, int index) {
  if (!family.IsLoaded(index)) family.Load(index);
  return family.At(index);
}

}  // namespace

GroupPopup::GroupPopup(std::string category, RibbonElements& elements, int block,
                       std::vector<int> buttons, const ui::Bounds& area, float background_drop,
                       ui::Color back)
    : ui::Popup(ui::PopupKind::kGroup, std::move(category)),
      elements_(elements),
      block_(block),
      buttons_(std::move(buttons)),
      dx_(kMargin - area.left),
      dy_(kMargin - area.top),
      width_(area.width + 2 * kMargin),
      height_(area.height + 2 * kMargin) {
  GetSurface().SetMeasurer(&elements.ButMouse.Owner().Measurer());
  SetBackColor(back);
  CopyBackground(area, background_drop);
  AddCopies(CategoryFamilies(elements), {block});
  AddCopies(ButtonFamilies(elements), buttons_);
  Mirror();
  StackAsTheRibbon();
  for (Copy& copy : copies_) PassHandlers(copy);
}

void GroupPopup::AddCopies(const std::vector<ui::FamilyBase*>& families,
                           const std::vector<int>& indexes) {
  for (ui::FamilyBase* source : families) {
    Copy copy{source, FamilyLike(GetSurface(), *source), {}};
    // The template stays out of sight unless it is one of the block's own.
    copy.target->At(0).SetVisible(false);
    for (int k : indexes) {
      if (source->IsLoaded(k)) copy.indexes.push_back(k);
    }
    copies_.push_back(std::move(copy));
  }
}

// The panel's background behind the block, where it lies behind it in the panel.
void GroupPopup::CopyBackground(const ui::Bounds& area, float background_drop) {
  Copy copy{&elements_.Barra2, FamilyLike(GetSurface(), elements_.Barra2), {}};
  ui::Element& back = copy.target->At(0);
  CopyElement(elements_.Barra2(0), back, dx_, dy_ + background_drop);
  back.SetLeft(0);
  back.SetWidth(width_);
  copies_.push_back(std::move(copy));
}

void GroupPopup::Mirror() {
  for (Copy& copy : copies_) {
    for (int k : copy.indexes) {
      const ui::Element* from = copy.source->Find(k);
      // The panel was built again under the popup, which closes with it.
      if (from == nullptr) return;
      CopyElement(*from, Loaded(*copy.target, k), dx_, dy_);
    }
  }
}

// The copies in the order their elements have in the ribbon, the background at the bottom.
void GroupPopup::StackAsTheRibbon() {
  copies_.front().target->At(0).ZOrder(0);
  for (const ui::Element* e : elements_.ButMouse.Owner().ZOrdered()) {
    for (Copy& copy : copies_) {
      if (copy.source != e->Family()) continue;
      for (int k : copy.indexes) {
        if (k == e->Index()) copy.target->At(k).ZOrder(0);
      }
    }
  }
}

// Each copy answers the pointer as its element would, with the point moved back to where the
// element is.
void GroupPopup::PassHandlers(Copy& copy) {
  const ui::FamilyHandlers& from = copy.source->Handlers();
  ui::FamilyHandlers& to = copy.target->Handlers();
  auto pass = [this](const ui::MouseHandler& handler) -> ui::MouseHandler {
    if (!handler) return nullptr;
    return [this, handler](int index, const ui::MouseArgs& args) {
      ui::MouseArgs moved = args;
      moved.x = RibbonX(args.x);
      moved.y = RibbonY(args.y);
      handler(index, moved);
      Mirror();
    };
  };
  to.mouse_move = pass(from.mouse_move);
  to.mouse_down = pass(from.mouse_down);
  to.mouse_up = pass(from.mouse_up);
  if (from.click) {
    const ui::ClickHandler click = from.click;
    to.click = [this, click](int index) {
      click(index);
      Mirror();
      if (on_chosen) on_chosen();
    };
  }
}

std::vector<ui::PopupItem> GroupPopup::Items() const {
  std::vector<ui::PopupItem> items;
  for (int k : buttons_) {
    const ui::LabelElement* hit = elements_.ButMouse.Get(k);
    const ui::LabelElement* caption = elements_.Button_Caption.Get(k);
    if (hit == nullptr || !hit->Visible()) continue;
    const ui::Bounds& b = hit->GetBounds();
    items.push_back({"button",
                     hit->Tag(),
                     caption ? caption->Caption() : "",
                     {b.left + dx_, b.top + dy_, b.width, b.height}});
  }
  const ui::ImageElement* launcher = elements_.Cat_Dlg.Get(block_);
  if (launcher != nullptr && launcher->Visible()) {
    const ui::Bounds& b = launcher->GetBounds();
    const ui::LabelElement* caption = elements_.Cat_Caption.Get(block_);
    items.push_back({"launcher",
                     Owner(),
                     caption ? caption->Caption() : "",
                     {b.left + dx_, b.top + dy_, b.width, b.height}});
  }
  return items;
}

void GroupPopup::PointerLeft() {
  if (on_left) on_left();
  Mirror();
}

void GroupPopup::Closed(ui::PopupClose) {
  if (on_left) on_left();
  if (on_closed) on_closed();
}

}  // namespace zel
