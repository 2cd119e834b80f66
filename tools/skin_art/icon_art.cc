// Each icon is a few flat shapes on the 24-unit grid; the palette lists exactly the colours
// used, so edges between shapes fall onto one of them and the set stays within 16 colours.
#include "tools/skin_art/icon_art.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/skin_art/drawing.h"
#include "tools/skin_art/icon_painter.h"

namespace zel::art {
namespace {

// Colours shared by several icons. An icon that paints with one must also list it in its palette,
// or the 1x GIF shows the nearest listed colour instead.
constexpr Rgba kInk = Hex(0x2F353D);
constexpr Rgba kWhite = Hex(0xFFFFFF);
constexpr Rgba kLine = Hex(0x9AA7B8);
constexpr Rgba kBlueDark = Hex(0x1E3F73);
constexpr Rgba kBlue = Hex(0x3D7CCB);
constexpr Rgba kBlueLight = Hex(0x7FAAE0);
constexpr Rgba kSkin = Hex(0xF2C9A0);
constexpr Rgba kSkinDark = Hex(0x9A6A45);
constexpr Rgba kWood = Hex(0xA0642E);
constexpr Rgba kWoodDark = Hex(0x5A3A1E);
constexpr Rgba kBrass = Hex(0xF2C94C);

// A right-pointing arrow with a one-pixel outline: shaft from x0, head from x1 to x2.
void Arrow(IconPainter& p, double x0, double x1, double x2, double cy, double shaft, double head,
           Rgba outline, Rgba fill) {
  // Half the shaft's and half the head's thickness, and one pixel in grid units.
  double a = shaft / 2, b = head / 2, q = p.Px();
  p.Fill(p.Poly({{x0, cy - a},
                 {x1, cy - a},
                 {x1, cy - b},
                 {x2, cy},
                 {x1, cy + b},
                 {x1, cy + a},
                 {x0, cy + a}}),
         outline);
  // The same outline drawn smaller, leaving a border. Straight edges move in by one pixel; the
  // slanted ones need larger steps along the axes, 2 at the tip and 2.4 at the barbs, to leave
  // about a pixel measured across the slope.
  p.Fill(p.Poly({{x0 + q, cy - a + q},
                 {x1 + q, cy - a + q},
                 {x1 + q, cy - b + 2.4 * q},
                 {x2 - 2 * q, cy},
                 {x1 + q, cy + b - 2.4 * q},
                 {x1 + q, cy + a - q},
                 {x0 + q, cy + a - q}}),
         fill);
}

// Scales the figure about its top-left corner, then moves it by (dx, dy). The outline is not
// scaled, so it stays one pixel wide on small figures too.
void Person(IconPainter& p, double dx, double dy, double scale, Rgba shirt, Rgba shirt_dark) {
  auto s = [&](double v) { return v * scale; };
  // At scale 1 the shoulders run from 13.5 to 25.5, past the grid's end at 24, so the picture's
  // edge cuts them off.
  p.Box(dx + s(3.5), dy + s(13.5), s(17), s(12), s(6), shirt_dark, shirt);
  p.Fill(p.Oval(dx + s(12), dy + s(7.5), s(4.8), s(5.1)), kSkinDark);
  p.Fill(p.Oval(dx + s(12), dy + s(7.5), s(4.8) - p.Px(), s(5.1) - p.Px()), kSkin);
}

// Painted from back to front: the tab, the back over the tab's lower half, then the front. Back
// and front both end at 20.5, so they share a bottom edge.
Icon Folder(int size) {
  IconPainter p(size);
  Rgba edge = Hex(0xB07416), back = Hex(0xF2B94E), front = Hex(0xFFD677), shine = Hex(0xFFEBB0);
  p.Box(2, 4, 9, 5, 1, edge, back);
  p.Box(2, 6.5, 20, 14, 1.5, edge, back);
  p.Box(2, 9.5, 20, 11, 1.5, edge, front);
  p.Fill(p.Rect(3, 10.5, 18, p.Px(), 0.01), shine);
  return {p.canvas(), {edge, back, front, shine}};
}

Icon Disk(int size) {
  IconPainter p(size);
  Rgba metal = Hex(0xC9D1DB);
  p.Box(3, 3, 18, 18, 1.5, kBlueDark, kBlue);
  p.Box(7, 3, 10, 7, 0.5, kBlueDark, metal);
  p.Fill(p.Rect(13, 4.5, 2.5, 4, 0.3), kBlueDark);
  p.Box(6, 12, 12, 9, 0.8, kBlueDark, kWhite);
  p.Fill(p.Rect(7.5, 14.5, 9, 0.9), kLine);
  p.Fill(p.Rect(7.5, 17, 9, 0.9), kLine);
  p.Fill(p.Rect(4, 4, 2, 0.8), kBlueLight);
  return {p.canvas(), {kBlueDark, kBlue, kBlueLight, metal, kWhite, kLine}};
}

// The order makes the paper pass through the machine: the body covers the foot of the upper sheet,
// and the lower sheet is painted over the body.
Icon Printer(int size) {
  IconPainter p(size);
  Rgba body = Hex(0x9AA3AE), top = Hex(0xC4CBD3), grey = Hex(0x7A7F86), led = Hex(0x3BB54A);
  p.Box(7, 2, 10, 8, 0.3, grey, kWhite);
  p.Box(2, 8, 20, 10, 2, kInk, body);
  p.Fill(p.Rect(3.5, 9.2, 17, 2.5, 1), top);
  p.Fill(p.Oval(18.5, 13, 1, 1), led);
  p.Fill(p.Rect(5, 14.5, 14, 1.2, 0.3), kInk);
  p.Box(6, 15, 12, 8, 0.3, grey, kWhite);
  p.Fill(p.Rect(7.5, 17.5, 9, 0.9), kLine);
  p.Fill(p.Rect(7.5, 20, 6, 0.9), kLine);
  return {p.canvas(), {kInk, body, top, grey, kWhite, kLine, led}};
}

Icon User(int size) {
  IconPainter p(size);
  Person(p, 0, 0, 1, kBlue, kBlueDark);
  return {p.canvas(), {kBlueDark, kBlue, kSkin, kSkinDark}};
}

Icon Search(int size) {
  IconPainter p(size);
  Rgba glass = Hex(0xCFE6FA);
  // The handle goes first so that the lens covers its inner end. The lighter core is two pixels
  // narrower, which leaves one dark pixel on each side.
  p.Fill(p.Line({14.5, 14.5}, {20.5, 20.5}, 4.2), kWoodDark);
  p.Fill(p.Line({14.8, 14.8}, {20.3, 20.3}, 4.2 - 2 * p.Px()), kWood);
  p.Fill(p.Oval(10, 10, 7, 7), kInk);
  p.Fill(p.Oval(10, 10, 5.2, 5.2), glass);
  p.Fill(p.Oval(8, 8, 1.6, 1.6), kWhite);
  return {p.canvas(), {kInk, glass, kWhite, kWood, kWoodDark}};
}

Icon Exit(int size) {
  IconPainter p(size);
  Rgba doorway = Hex(0x3A2A1C), red = Hex(0xD8352A), red_dark = Hex(0x8E1C14);
  p.Box(2, 2, 11, 20, 0.5, kWoodDark, doorway);
  // The open door leaf: its free edge reaches down to 23.5 while the hinge side stops at 22, which
  // makes it seem to swing forward.
  p.Fill(p.Poly({{2, 2}, {8, 4}, {8, 23.5}, {2, 22}}), kWoodDark);
  p.Fill(p.Poly({{2 + p.Px(), 3}, {8 - p.Px(), 4.8}, {8 - p.Px(), 22.3}, {2 + p.Px(), 21}}), kWood);
  p.Fill(p.Oval(6.5, 13, 0.8, 0.8), kBrass);
  Arrow(p, 9, 15, 22.5, 12.5, 4.5, 10, red_dark, red);
  return {p.canvas(), {kWoodDark, doorway, kWood, kBrass, red, red_dark}};
}

Icon LogIn(int size) {
  IconPainter p(size);
  Rgba green = Hex(0x3BA34A), green_dark = Hex(0x1F6B2A), panel = Hex(0xB87A3D);
  p.Box(11, 1.5, 11, 21, 0.5, kWoodDark, kWood);
  p.Box(13, 3.5, 7, 7.5, 0.3, kWoodDark, panel);
  p.Box(13, 13, 7, 7.5, 0.3, kWoodDark, panel);
  p.Fill(p.Oval(13.2, 12, 0.9, 0.9), kBrass);
  // Painted last, so the arrow's head, with its tip at 14.5, lies over the door that starts at 11.
  Arrow(p, 1, 8, 14.5, 12, 4.5, 10, green_dark, green);
  return {p.canvas(), {kWoodDark, kWood, panel, kBrass, green, green_dark}};
}

Icon Group(int size) {
  IconPainter p(size);
  Rgba green = Hex(0x3BA34A), green_dark = Hex(0x1F6B2A);
  // The rear figure comes first, since the front one overlaps its shoulders.
  Person(p, 7.5, 0, 0.72, green, green_dark);
  Person(p, 0, 3.5, 0.8, kBlue, kBlueDark);
  return {p.canvas(), {kBlueDark, kBlue, green, green_dark, kSkin, kSkinDark}};
}

Icon Chart(int size) {
  IconPainter p(size);
  Rgba green = Hex(0x3BA34A), orange = Hex(0xE8902A), edge = Hex(0x4A5058);
  // Each bar's top and height add up to 21.5, so all stand on one base line; the axis, starting at
  // 21.2, is painted over their feet.
  p.Box(5.5, 12, 4, 9.5, 0.3, edge, kBlue);
  p.Box(11, 7, 4, 14.5, 0.3, edge, green);
  p.Box(16.5, 3, 4, 18.5, 0.3, edge, orange);
  p.Fill(p.Rect(3, 2, 1.3, 20.5, 0.2), kInk);
  p.Fill(p.Rect(3, 21.2, 19, 1.3, 0.2), kInk);
  return {p.canvas(), {kInk, edge, kBlue, green, orange}};
}

Icon Calendar(int size) {
  IconPainter p(size);
  Rgba red = Hex(0xD8352A), red_dark = Hex(0x8E1C14);
  p.Box(3, 4, 18, 17, 1.5, red_dark, kWhite);
  p.Fill(p.Rect(3, 4, 18, 5.5, 1.5), red_dark);
  // Inset at the top and sides only: it ends at 9.5 like the dark shape under it, so no dark line
  // divides the header from the page.
  p.Fill(p.Rect(3 + p.Px(), 4 + p.Px(), 18 - 2 * p.Px(), 5.5 - p.Px(), 1), red);
  for (int row = 0; row < 3; ++row) {
    // The last square ends at 18 across and 19 down, inside the page, which ends at 21 both ways.
    for (int col = 0; col < 4; ++col) p.Fill(p.Rect(5.5 + col * 3.5, 11 + row * 3, 2, 2), kLine);
  }
  p.Fill(p.Rect(7, 2, 2, 4.5, 0.8), kInk);
  p.Fill(p.Rect(15, 2, 2, 4.5, 0.8), kInk);
  return {p.canvas(), {red, red_dark, kWhite, kLine, kInk}};
}

Icon Help(int size, bool one_x) {
  IconPainter p(size);
  p.Fill(p.Oval(12, 12, 10.5, 10.5), kBlueDark);
  p.Fill(p.Oval(12, 12, 10.5 - p.Px(), 10.5 - p.Px()), kBlue);
  p.Fill(p.Oval(10, 7.5, 4, 2.2), kBlueLight);
  // Pattern counts in real pixels, not grid units. The two agree here because this icon is 24
  // pixels at 1x; another size would need another pattern.
  if (one_x) {  // hand-set, where a stroked mark would blur
    Pattern(
        p.canvas(), 9, 6,
        {" xxxx ", "xx  xx", "    xx", "   xx ", "  xx  ", "  xx  ", "      ", "  xx  ", "  xx  "},
        kWhite);
  } else {
    std::vector<Point> hook;
    for (int step = 0; step <= 8; ++step) {
      // Nine points, from 3.3 down to 0.9 radians. The sine is subtracted because y grows
      // downwards. The two points added afterwards lead the stroke back to the middle and down to
      // the stem.
      double angle = 3.3 - step * 0.3;  // from the left, over the top, down the right
      hook.push_back({12 + 2.3 * std::cos(angle), 8.6 - 2.3 * std::sin(angle)});
    }
    hook.push_back({12, 11.4});
    hook.push_back({12, 12.6});
    for (size_t i = 1; i < hook.size(); ++i) p.Fill(p.Line(hook[i - 1], hook[i], 2), kWhite);
    p.Fill(p.Oval(12, 14.9, 1.15, 1.15), kWhite);
  }
  return {p.canvas(), {kBlueDark, kBlue, kBlueLight, kWhite}};
}

}  // namespace

int IconSize(int item) {
  // One entry for each item, in item order. Raising kIconCount without adding a size here would
  // leave a zero at the end.
  static constexpr int kSizes[kIconCount] = {32, 48, 48, 24, 24, 24, 32, 48, 48, 24, 24};
  if (item < 1 || item > kIconCount) throw std::out_of_range("no icon " + std::to_string(item));
  return kSizes[item - 1];
}

Icon DrawIcon(int item, double density) {
  // IconSize throws for an unknown item before the switch is reached, so the default case only
  // ever gets item 11. Sizes grow with density: 32 at 1.5 becomes 48.
  const int size = static_cast<int>(std::lround(IconSize(item) * density));
  switch (item) {
    case 1:
      return Folder(size);
    case 2:
      return Disk(size);
    case 3:
      return Printer(size);
    case 4:
      return User(size);
    case 5:
      return Search(size);
    case 6:
      return Exit(size);
    case 7:
      return LogIn(size);
    case 8:
      return Group(size);
    case 9:
      return Chart(size);
    case 10:
      return Calendar(size);
    default:
      return Help(size, density == 1);
  }
}

}  // namespace zel::art
