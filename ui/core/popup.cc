#include "ui/core/popup.h"

#include <algorithm>
#include <atomic>

namespace zel::ui {
namespace {

std::atomic<uint64_t> last_serial{0};

}  // namespace

std::string_view PopupKindName(PopupKind kind) {
  switch (kind) {
    case PopupKind::kMenu:
      return "menu";
    case PopupKind::kGroup:
      return "group";
    case PopupKind::kPanel:
      return "panel";
  }
  return "menu";
}

Bounds PlacePopup(const Bounds& anchor, float width, float height, const Bounds& room) {
  float top = anchor.Bottom();
  const bool room_below = top + height <= room.Bottom();
  const bool room_above = anchor.top - height >= room.top;
  if (!room_below && room_above) top = anchor.top - height;
  float left = anchor.left;
  if (left + width > room.Right()) left = room.Right() - width;
  left = std::max(left, room.left);
  return {left, top, width, height};
}

Popup::Popup(PopupKind kind, std::string owner)
    : kind_(kind), owner_(std::move(owner)), serial_(++last_serial) {
  form_.AddControl(this);
}

Popup::~Popup() = default;

void Popup::SetRect(const Bounds& rect) {
  rect_ = rect;
  SetSize(rect.width, rect.height);
  form_.SetClientSize(rect.width, rect.height);
}

}  // namespace zel::ui
