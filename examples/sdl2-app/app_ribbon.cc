/*
 * Supplies the example's icons, ribbon buttons, click handling and canvas drawing. One table of
 * colours feeds the first icons, the buttons of the Colour category and the lookup from a clicked
 * id to a canvas colour. Buttons refer to icons by position, so the order in which MakeIcons adds
 * them must agree with the numbers in FillRibbon. A click changes the Canvas through ApplyButton
 * and shows when DrawCanvas next paints it.
 */
#include "app_ribbon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ColourButton {
  const char* id;
  const char* caption;
  SDL_Color colour;
};
// A colour added here gets its icon number by itself, but pushes the square, disc and clear icons
// up by one, so the 4, 5 and 6 in FillRibbon must move too.
constexpr ColourButton kColours[] = {
    {"red", "Red", {220, 60, 50, 255}},
    {"green", "Green", {70, 170, 80, 255}},
    {"blue", "Blue", {60, 110, 210, 255}},
};

// Each icon is a shape on a 32 x 32 square: drawn as SVG where the library has the decoder, and
// as pixels where it has none (Windows builds), so the example runs the same everywhere.
struct Shape {
  enum Kind { kDisc, kSquare, kCross } kind;
  SDL_Color fill;
};

std::string Svg(const Shape& shape) {
  // '#', six hex digits and the final zero fill the eight chars exactly: 220, 60, 50 becomes
  // "#dc3c32".
  char fill[8];
  SDL_snprintf(fill, sizeof fill, "#%02x%02x%02x", shape.fill.r, shape.fill.g, shape.fill.b);
  const std::string outline = "' stroke='#303030' stroke-width='1.5'/>";
  std::string body;
  switch (shape.kind) {
    case Shape::kDisc:
      body = "<circle cx='16' cy='16' r='12' fill='" + (fill + outline);
      break;
    case Shape::kSquare:
      body = "<rect x='5' y='5' width='22' height='22' fill='" + (fill + outline);
      break;
    case Shape::kCross:
      body = std::string("<path d='M7 7 L25 25 M25 7 L7 25' stroke='") + fill +
             "' stroke-width='4' stroke-linecap='round'/>";
      break;
  }
  return "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>" +
         body + "</svg>";
}

// The same shape as pixels, four samples a side per pixel for smooth edges.
zel::PicturePtr Pixels(const Shape& shape) {
  constexpr int kSize = 32, kSamples = 4;
  auto inside = [&](float x, float y) {
    switch (shape.kind) {
      case Shape::kDisc:
        return (x - 16) * (x - 16) + (y - 16) * (y - 16) <= 12.f * 12.f;
      case Shape::kSquare:
        return x >= 5 && x <= 27 && y >= 5 && y <= 27;
      case Shape::kCross: {
        // The box cuts off the ends of the strokes. A limit of 2.8 on |x - y| is a distance of 2.8
        // / sqrt(2), about 2, from the diagonal, which matches the SVG stroke's width of 4.
        const bool in_box = x >= 6 && x <= 26 && y >= 6 && y <= 26;
        return in_box && (std::abs(x - y) <= 2.8f || std::abs(x + y - 32) <= 2.8f);
      }
    }
    return false;
  };
  std::vector<uint32_t> rgba(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          hits += inside(x + (sx + .5f) / kSamples, y + (sy + .5f) / kSamples);
        }
      }
      // Coverage goes into alpha alone and the colour stays unscaled: 8 hits of 16 give 255 * 8 /
      // 16 = 127. Red takes the lowest byte, alpha the highest.
      const uint32_t alpha = 255u * hits / (kSamples * kSamples);
      rgba[y * kSize + x] = shape.fill.r | shape.fill.g << 8 | shape.fill.b << 16 | alpha << 24;
    }
  }
  return std::make_shared<zel::Picture>(kSize, kSize, std::move(rgba));
}

void AddIcon(zel::ImageList& icons, const Shape& shape) {
  const std::string svg = Svg(shape);
  try {
    icons.Add(zel::DecodeSvg(std::span(reinterpret_cast<const uint8_t*>(svg.data()), svg.size())));
  } catch (const zel::Error& e) {
    // Only a missing decoder leads to the pixel version; other errors go on to the caller. Either
    // way one picture is added, which keeps the later icon numbers right.
    if (e.Number() != zel::kErrSvgUnsupported) throw;
    icons.Add(Pixels(shape));
  }
}

}  // namespace

zel::ImageList MakeIcons() {
  zel::ImageList icons;
  for (const ColourButton& b : kColours) AddIcon(icons, {Shape::kDisc, b.colour});  // 1 to 3
  AddIcon(icons, {Shape::kSquare, {240, 192, 64, 255}});                            // 4: square
  AddIcon(icons, {Shape::kDisc, {64, 176, 192, 255}});                              // 5: disc
  AddIcon(icons, {Shape::kCross, {192, 48, 48, 255}});                              // 6: clear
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

// A colour keeps the current shape and a shape keeps the current colour; "clear" resets both to
// Canvas's defaults.
bool ApplyButton(const std::string& id, Canvas& canvas) {
  for (const ColourButton& b : kColours) {
    if (id == b.id) {
      canvas.colour = b.colour;
      return true;
    }
  }
  if (id == "clear") {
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
  // In a 400 x 200 area the side is 100: the square starts at (150, 50) and the disc has radius
  // 50. An area less than two pixels wide or high gives 0 and shows no shape.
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
  for (int dy = -r; dy <= r; ++dy) {  // a disc, one span per row
    // Widens the span while its end stays within the radius: for r = 2 the rows are 1, 3, 5, 3 and
    // 1 pixels wide.
    int dx = 0;
    while ((dx + 1) * (dx + 1) + dy * dy <= r * r) ++dx;
    SDL_RenderDrawLine(renderer, cx - dx, cy + dy, cx + dx, cy + dy);
  }
}
