/*
 * Supplies the ribbon's pictures and buttons, turns a clicked button's ID into a change of the
 * canvas, and paints that canvas. MakeIcons, FillRibbon and ApplyButton all walk the same colour
 * table, so a colour's picture, button and effect come from one row. The remaining buttons are
 * tied together by fixed icon numbers and ID strings.
 */
#include "app_ribbon.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

struct ColourButton {
  const char* id;
  const char* caption;
  SDL_Color colour;
};
// Row n uses icon n. A fourth row would move the square's picture to item 5, so the fixed numbers
// 4 to 6 in FillRibbon would have to move too.
constexpr ColourButton kColours[] = {
    {"red", "Red", {220, 60, 50, 255}},
    {"green", "Green", {70, 170, 80, 255}},
    {"blue", "Blue", {60, 110, 210, 255}},
};

std::string Svg(std::string_view body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>" +
         std::string(body) + "</svg>";
}

std::string Disc(const SDL_Color& c) {
  // Seven characters and the closing zero: {220, 60, 50} becomes "#dc3c32". Alpha is left out.
  char fill[8];
  SDL_snprintf(fill, sizeof fill, "#%02x%02x%02x", c.r, c.g, c.b);
  return Svg(std::string("<circle cx='16' cy='16' r='12' fill='") + fill +
             "' stroke='#303030' stroke-width='1.5'/>");
}

void AddIcon(zel::ImageList& icons, const std::string& svg) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(svg.data());
  icons.Add(zel::DecodeSvg(std::span(bytes, svg.size())));
}

}  // namespace

zel::ImageList MakeIcons() {
  zel::ImageList icons;
  for (const ColourButton& b : kColours) AddIcon(icons, Disc(b.colour));  // 1 to 3
  AddIcon(icons, Svg("<rect x='5' y='5' width='22' height='22' fill='#f0c040' "
                     "stroke='#303030' stroke-width='1.5'/>"));  // 4: square
  AddIcon(icons, Svg("<circle cx='16' cy='16' r='11' fill='#40b0c0' "
                     "stroke='#303030' stroke-width='1.5'/>"));  // 5: disc
  AddIcon(icons, Svg("<path d='M7 7 L25 25 M25 7 L7 25' stroke='#c03030' "
                     "stroke-width='4' stroke-linecap='round'/>"));  // 6: clear
  return icons;
}

void FillRibbon(zel::ZelRibbon& ribbon, const zel::ImageList& icons) {
  ribbon.SetTheme(1);  // "BLUE"
  ribbon.SetImageList(&icons);
  ribbon.AddTab("home", "Home");
  ribbon.AddTab("draw", "Draw");
  ribbon.AddCat("colour", "home", "Colour", /*zDlgButton=*/true);
  int16_t icon = 1;
  for (const ColourButton& b : kColours) {
    ribbon.AddButton(b.id, "colour", b.caption, icon++, false,
                     std::string("Paint the canvas ") + b.caption);
  }
  ribbon.AddCat("shapes", "draw", "Shapes", false);
  ribbon.AddButton("square", "shapes", "Square", 4, false, "Draw a square");
  ribbon.AddButton("disc", "shapes", "Disc", 5, false, "Draw a disc");
  ribbon.AddCat("edit", "draw", "Edit", false);
  ribbon.AddButton("clear", "edit", "Clear", 6, /*zMore=*/true, "Clear the canvas");
  ribbon.Refresh();
}

// True also when the canvas already had that colour or shape; the caller then simply draws again.
bool ApplyButton(const std::string& id, Canvas& canvas) {
  for (const ColourButton& b : kColours) {
    if (id == b.id) {
      canvas.colour = b.colour;
      return true;
    }
  }
  if (id == "clear") {
    // A fresh Canvas brings back both the default colour and the empty shape.
    canvas = Canvas{};
    return true;
  }
  if (id == "square" || id == "disc") {
    canvas.shape = id == "square" ? Canvas::Shape::kSquare : Canvas::Shape::kDisc;
    return true;
  }
  return false;
}

void DrawCanvas(SDL_Renderer* renderer, const Canvas& canvas, const SDL_Rect& area) {
  const SDL_Color& c = canvas.colour;
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
  SDL_RenderFillRect(renderer, &area);
  // Half the shorter side: an area of 800 x 300 gives a shape 150 wide. An area under two pixels
  // either way gives 0, and only the background is painted.
  const int side = std::min(area.w, area.h) / 2;
  if (canvas.shape == Canvas::Shape::kNone || side <= 0) return;
  const int cx = area.x + area.w / 2, cy = area.y + area.h / 2;
  SDL_SetRenderDrawColor(renderer, 250, 250, 250, 255);
  if (canvas.shape == Canvas::Shape::kSquare) {
    const SDL_Rect square{cx - side / 2, cy - side / 2, side, side};
    SDL_RenderFillRect(renderer, &square);
    return;
  }
  const int r = side / 2;
  // For each row dx grows to the widest step still inside the circle. With r = 5 and dy = 3 it
  // stops at 4, as 16 + 9 = 25 fits and 25 + 9 does not, so the row runs from cx - 4 to cx + 4.
  for (int dy = -r; dy <= r; ++dy) {  // a disc, one span per row
    int dx = 0;
    while ((dx + 1) * (dx + 1) + dy * dy <= r * r) ++dx;
    SDL_RenderDrawLine(renderer, cx - dx, cy + dy, cx + dx, cy + dy);
  }
}
