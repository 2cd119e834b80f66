// A button's drop-down menu: a popup (ui/core/popup.h) of its own elements, a row per item,
// lit as the pointer or the arrows go over it, pressed while held, and chosen by a click,
// Return or the item's KeyTip. What a choice does is the ribbon's (button_menus.cc).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/popup.h"
#include "ui/data/color.h"
#include "ui/pictures/picture.h"
#include "ui/text/font.h"
#include "zelribbon/menu_item.h"

namespace zel::ui {
class TextMeasurer;
}  // namespace zel::ui

namespace zel {

// How a menu looks in the ribbon's theme: its colours, the ribbon's own hover and pressed
// frames (left, centre, right) for the lit and the pressed row, and the check mark.
struct MenuLook {
  ui::Color back = 0;
  ui::Color border = 0;
  ui::Color text = 0;
  ui::Color grey_text = 0;
  ui::Color separator = 0;
  ui::PicturePtr hover[3];
  ui::PicturePtr pressed[3];
  // The frames' art is neutral; each state is shown in the theme's tone for it.
  std::optional<ui::Tone> hover_tone;
  std::optional<ui::Tone> pressed_tone;
  ui::PicturePtr check;
  ui::Font font;
  ui::TextMeasurer* measurer = nullptr;
};

// In pixels of the menu at 1x.
inline constexpr int kMenuRowHeight = 22;
inline constexpr int kMenuSeparatorHeight = 7;
inline constexpr int kMenuPadding = 2;
inline constexpr int kMenuCaptionLeft = 30;
inline constexpr int kMenuMinWidth = 120;

class MenuPopup : public ui::Popup {
 public:
  // `keytips`: the menu was opened from the keyboard, so it shows its items' KeyTips and
  // lights the first item.
  MenuPopup(std::string button, std::vector<MenuItem> items, const MenuLook& look, float min_width,
            bool keytips);

  float MenuWidth() const { return width_; }
  float MenuHeight() const { return height_; }
  const std::vector<MenuItem>& MenuItems() const { return items_; }
  // Each item's KeyTip ("" for a separator).
  const std::vector<std::string>& KeyTips() const { return keytips_; }
  bool ShowsKeyTips() const { return show_keytips_; }
  // The lit item, or -1.
  int Lit() const { return lit_; }
  // Each row in the menu's twips.
  ui::Bounds RowRect(int i) const;
  bool Usable(int i) const;

  // Runs when an item is chosen, with the menu still open.
  std::function<void(const MenuItem& item)> on_choose;
  // Runs when the menu closed for any reason.
  std::function<void()> on_closed;

  std::vector<ui::PopupItem> Items() const override;
  void PointerLeft() override;
  void Closed(ui::PopupClose why) override;

  // What a key does: the arrows move the light, Return chooses, a KeyTip chooses its item.
  void OnKey(const ui::KeyArgs& args);
  void Choose(int i);

 private:
  void AssignKeyTips();
  void Layout(float min_width);
  void BuildFrame();
  void BuildRows();
  void Light(int i);
  void Press(int i);
  void ShowFrame(ui::ImageFamily* const (&pieces)[3], const ui::PicturePtr (&pictures)[3],
                 const std::optional<ui::Tone>& tone, int row);
  int Step(int from, int direction) const;

  std::vector<MenuItem> items_;
  MenuLook look_;
  std::vector<std::string> keytips_;
  std::vector<float> row_top_;  // twips
  std::vector<float> row_height_;
  float width_ = 0;
  float height_ = 0;
  float caption_width_ = 0;
  bool show_keytips_ = false;
  int lit_ = -1;
  int pressed_ = -1;

  // Bottom to top, in creation order.
  ui::LabelFamily back_{GetSurface(), "Menu_back", ui::FamilyShape::kSingle};
  ui::LabelFamily border_{GetSurface(), "Menu_border"};
  ui::LabelFamily separator_{GetSurface(), "Menu_separator"};
  ui::ImageFamily lit_left_{GetSurface(), "Menu_lit_left", ui::FamilyShape::kSingle};
  ui::ImageFamily lit_center_{GetSurface(), "Menu_lit_center", ui::FamilyShape::kSingle};
  ui::ImageFamily lit_right_{GetSurface(), "Menu_lit_right", ui::FamilyShape::kSingle};
  ui::ImageFamily pressed_left_{GetSurface(), "Menu_pressed_left", ui::FamilyShape::kSingle};
  ui::ImageFamily pressed_center_{GetSurface(), "Menu_pressed_center", ui::FamilyShape::kSingle};
  ui::ImageFamily pressed_right_{GetSurface(), "Menu_pressed_right", ui::FamilyShape::kSingle};
  ui::ImageFamily icon_{GetSurface(), "Menu_icon"};
  ui::LabelFamily caption_{GetSurface(), "Menu_caption"};
  ui::LabelFamily keytip_{GetSurface(), "Menu_keytip"};
  ui::LabelFamily hit_{GetSurface(), "Menu_hit"};
};

// The check mark in `color`, `size` pixels square, drawn in code so every theme has one.
ui::PicturePtr MenuCheckPicture(ui::Color color, int size = 16);

}  // namespace zel
