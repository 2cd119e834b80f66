// The menu's look in the ribbon's theme: its colours drawn from the control's own, the
// buttons' hover and pressed frames for its rows, and a check mark drawn here.
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "ribbon/menus/menu_popup.h"
#include "ribbon/ribbon_control.h"
#include "ui/render/system_colors.h"

namespace zel {
namespace {

ui::Color Mix(ui::Color a, ui::Color b, int b_share) {
  const auto one = [&](int shift) {
    const int x = static_cast<int>((a >> shift) & 0xFFu);
    const int y = static_cast<int>((b >> shift) & 0xFFu);
    return static_cast<ui::Color>((x * (100 - b_share) + y * b_share) / 100) << shift;
  };
  return one(0) | one(8) | one(16);
}

// The distance from (px, py) to the segment from a to b.
float Distance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax;
  const float dy = by - ay;
  const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

namespace {

std::vector<uint32_t> CheckPixels(ui::Color color, int size) {
  const float s = static_cast<float>(size) / 16;
  const uint32_t rgb = (color & 0x00FFFFFFu);
  std::vector<uint32_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      const float d = std::min(Distance(px, py, 3.5f * s, 8.5f * s, 6.5f * s, 11.5f * s),
                               Distance(px, py, 6.5f * s, 11.5f * s, 12.5f * s, 4.5f * s));
      const float cover = std::clamp(1.25f * s + 0.5f - d, 0.0f, 1.0f);
      const auto alpha = static_cast<uint32_t>(std::lround(cover * 255));
      if (alpha > 0) rgba[static_cast<size_t>(y * size + x)] = (alpha << 24) | rgb;
    }
  }
  return rgba;
}

}  // namespace

namespace {

// Drawn again for each density a screen may have, so the mark stays sharp at 2x.
ui::PicturePtr DrawCheckPicture(ui::Color color, int size) {
  std::vector<ui::PictureVariant> variants;
  for (int density = 2; density <= 4; ++density) {
    const int side = size * density;
    variants.push_back({static_cast<double>(density),
                        std::make_shared<ui::Picture>(side, side, CheckPixels(color, side))});
  }
  return std::make_shared<ui::Picture>(size, size, CheckPixels(color, size), std::move(variants));
}

}  // namespace

// Drawing the mark at four densities was most of what opening a menu cost, and a theme has
// one text colour: the marks drawn are kept, for every ribbon of the process (on any thread).
ui::PicturePtr MenuCheckPicture(ui::Color color, int size) {
  static std::mutex mutex;
  static std::map<std::pair<ui::Color, int>, ui::PicturePtr> drawn;
  const std::lock_guard<std::mutex> lock(mutex);
  ui::PicturePtr& mark = drawn[{color, size}];
  if (!mark) mark = DrawCheckPicture(color, size);
  return mark;
}

MenuLook ZelRibbon::Impl::CurrentMenuLook() const {
  MenuLook look;
  const ui::Color back = ui::ResolveColor(control_->BackColor()) & 0x00FFFFFFu;
  look.text = ui::ResolveColor(elements_.Button_Caption(0).ForeColor()) & 0x00FFFFFFu;
  // Light text asks for a dark menu, as the dark theme's panel is.
  const int lightness =
      (ui::RedOf(look.text) * 3 + ui::GreenOf(look.text) * 6 + ui::BlueOf(look.text)) / 10;
  const ui::Color far = lightness > 128 ? ui::Rgb(0, 0, 0) : ui::Rgb(255, 255, 255);
  const ui::Color near = lightness > 128 ? ui::Rgb(255, 255, 255) : ui::Rgb(0, 0, 0);
  look.back = Mix(back, far, lightness > 128 ? 25 : 80);
  look.border = Mix(back, near, 45);
  look.separator = Mix(look.back, near, 20);
  look.grey_text = Mix(look.text, look.back, 60);
  look.hover[0] = elements_.Button_left(0).Picture();
  look.hover[1] = elements_.Button_center(0).Picture();
  look.hover[2] = elements_.Button_right(0).Picture();
  look.pressed[0] = elements_.Button_left_over(0).Picture();
  look.pressed[1] = elements_.Button_center_over(0).Picture();
  look.pressed[2] = elements_.Button_right_over(0).Picture();
  look.hover_tone = elements_.Button_left(0).GetTone();
  look.pressed_tone = elements_.Button_left_over(0).GetTone();
  look.check = MenuCheckPicture(look.text);
  look.font = elements_.Button_Caption(0).GetFont();
  look.measurer = &control_->GetSurface().Measurer();
  return look;
}

}  // namespace zel
