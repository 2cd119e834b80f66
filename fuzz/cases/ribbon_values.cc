/*
 * Turns bytes of one shared reader into arguments for ribbon calls. Each read moves the reader on,
 * so the order of reads decides what an input means, and reordering them changes how a saved input
 * replays. TabRef, CatRef and Point also look at the ribbon's current tables or elements, so their
 * results depend on what earlier calls did to it.
 */
#include "fuzz/cases/ribbon_values.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/data/geometry.h"

namespace zel::fuzz {
namespace {

constexpr std::array<std::string_view, 6> kTargets = {"TabMouse",     "CatMouse", "ButMouse",
                                                      "Cat_Dlg_over", "Cat_Dlg",  "Cat_Dlg_on"};

}  // namespace

std::string RibbonValues::Id() {
  const uint8_t kind = in_.Byte();
  // Three quarters of the byte values give '1' to '4'; 5, for example, gives '2'.
  if (kind < 192) return std::string(1, static_cast<char>('1' + kind % 4));
  return in_.String(12);
}

std::string RibbonValues::Text() {
  std::string text = in_.String(24);
  // The break goes in at the middle byte, so it can split a multi-byte character.
  if (in_.Byte() % 4 == 0) text.insert(text.size() / 2, "\r\n");
  return text;
}

std::string RibbonValues::TabRef() {
  const RibbonTables& t = ribbon_.Tables();
  // The count is tested first: an empty table would make the remainder divide by zero.
  if (t.TabCount > 0 && in_.Bool()) return t.TabID[in_.Byte() % t.TabCount];
  return Id();
}

std::string RibbonValues::CatRef() {
  const RibbonTables& t = ribbon_.Tables();
  if (t.CatCount > 0 && in_.Bool()) return t.CatID[in_.Byte() % t.CatCount];
  return Id();
}

ui::Variant RibbonValues::AnyVariant() {
  switch (in_.Byte() % 6) {
    case 0:
      return ui::Variant();
    case 1:
      return ui::Variant(in_.Bool());
    case 2:
      return ui::Variant(static_cast<int64_t>(in_.Int32()));
    case 3:
      return ui::Variant(in_.Double());
    case 4:
      return ui::Variant(in_.String(8));
    default:
      return ui::Variant(in_.Bool() ? "True" : "false");
  }
}

ui::MouseButton RibbonValues::AnyButton() {
  static constexpr std::array<ui::MouseButton, 4> kButtons = {
      ui::MouseButton::kLeft, ui::MouseButton::kRight, ui::MouseButton::kMiddle,
      ui::MouseButton::kNone};
  return kButtons[in_.Byte() % kButtons.size()];
}

void RibbonValues::Point(int& x, int& y) {
  switch (in_.Byte() % 4) {
    case 0:
      x = in_.Int16();
      y = in_.Int16();
      return;
    case 3:
      // The unsigned cast keeps the remainder from going negative: -1 becomes 65535 and gives x =
      // 195.
      x = static_cast<uint16_t>(in_.Int16()) % 660;
      y = in_.Byte() % 128;
      return;
    default:
      break;
  }
  const ui::FamilyBase* family = ControlOf(ribbon_).GetSurface().Family(kTargets[in_.Byte() % 6]);
  const std::vector<int> loaded = family->LoadedIndexes();
  const ui::Bounds& b = family->At(loaded[in_.Byte() % loaded.size()]).GetBounds();
  const float fx = in_.Byte() / 255.0f, fy = in_.Byte() / 255.0f;
  // Bounds are in twips. A byte of 255 gives the far edge itself, and floor takes -0.5 to pixel -1
  // where a plain cast would give 0.
  x = static_cast<int>(std::floor((b.left + fx * b.width) / ui::kTwipsPerPixel));
  y = static_cast<int>(std::floor((b.top + fy * b.height) / ui::kTwipsPerPixel));
}

ui::InputEvent RibbonValues::Event(ui::InputType type, ui::MouseButton button) {
  ui::InputEvent event{type, 0, 0, button};
  Point(event.x, event.y);
  return event;
}

}  // namespace zel::fuzz
