#include "ui/core/popup_list.h"

#include <algorithm>

#include "ui/core/popup.h"
#include "ui/core/user_control.h"

namespace zel::ui {

PopupList::PopupList(const UserControl& owner) : owner_(owner) {}

PopupList::~PopupList() = default;

Popup& PopupList::Open(std::unique_ptr<Popup> popup, const Bounds& anchor, float width,
                       float height) {
  const Bounds in_form{anchor.left + owner_.Left(), anchor.top + owner_.Top(), anchor.width,
                       anchor.height};
  popup->SetAnchor(in_form);
  popup->SetRect(PlacePopup(in_form, width, height, room_));
  if (change_hook_) popup->GetSurface().SetChangeHook(change_hook_);
  open_.push_back(std::move(popup));
  if (change_hook_) change_hook_();
  return *open_.back();
}

void PopupList::Close(const Popup* popup, PopupClose why) {
  const auto it =
      std::find_if(open_.begin(), open_.end(),
                   [popup](const std::unique_ptr<Popup>& p) { return p.get() == popup; });
  if (it == open_.end()) return;
  // By position: a popup's Closed() may open or close others.
  const size_t first = static_cast<size_t>(it - open_.begin());
  while (open_.size() > first) {
    std::unique_ptr<Popup> top = std::move(open_.back());
    open_.pop_back();
    top->GetSurface().SetChangeHook({});
    Popup& closed = *top;
    closed_.push_back(std::move(top));
    closed.Closed(why);
  }
  if (change_hook_) change_hook_();
}

void PopupList::CloseAll(PopupClose why) {
  if (!open_.empty()) Close(open_.front().get(), why);
}

void PopupList::Sweep() { closed_.clear(); }

void PopupList::SetChangeHook(std::function<void()> hook) {
  change_hook_ = std::move(hook);
  for (const std::unique_ptr<Popup>& p : open_) p->GetSurface().SetChangeHook(change_hook_);
}

}  // namespace zel::ui
