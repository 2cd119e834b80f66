/*
 * Builds mock windows and a sheet of loose pieces out of the skin pictures, then saves them as
 * image files. Pictures are copied through Stretch, and ThreePiece uses it to make frames of any
 * width. Tab and Category return the right end of what they drew, while Button returns a width,
 * and callers place the next element from that. Nothing is layered afterwards, so drawing order
 * matters: backgrounds first, then frames, then icons and captions.
 */
#include "tools/skin_art/preview.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/skin_art/canvas_png.h"
#include "tools/skin_art/drawing.h"
#include "tools/skin_art/icon_art.h"
#include "tools/skin_art/preview_text.h"
#include "tools/skin_art/skin_art.h"
#include "tools/skin_art/theme.h"

namespace zel::art {
namespace {

constexpr int kWindowWidth = 635;
constexpr int kWindowHeight = 202;

struct Fonts {
  PreviewFont caption{"Verdana", 13};  // 9.75 pt at 96 DPI
  PreviewFont button{"Verdana", 9};    // 6.75 pt
};

// Nearest-neighbour stretch of `src` into a w x h rectangle at (x, y).
void Stretch(Canvas& dst, const Canvas& src, int x, int y, int w, int h) {
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      int dx = x + col, dy = y + row;
      // Pixels outside the target are dropped, so callers may pass negative positions or oversized
      // rectangles, as Window does with the body.
      if (dx < 0 || dy < 0 || dx >= dst.Width() || dy >= dst.Height()) continue;
      // Integer division picks the source pixel: a 4-pixel row stretched to 8 takes column 5 * 4 /
      // 8 = 2 for target column 5.
      Rgba c = src.At(col * src.Width() / w, row * src.Height() / h);
      // There is no blending: a pixel at least half opaque replaces the target, a fainter one
      // leaves it alone.
      if (c.a >= 128) dst.At(dx, dy) = Rgba{c.r, c.g, c.b, 255};
    }
  }
}

void Put(Canvas& dst, const Canvas& src, int x, int y) {
  Stretch(dst, src, x, y, src.Width(), src.Height());
}

// Three pieces: left cap, stretched centre, right cap. Returns the right end.
int ThreePiece(Canvas& dst, const Theme& t, int left_id, int x, int y, int centre_width) {
  // The pictures of a frame have consecutive IDs in the order left, centre, right.
  Canvas left = DrawSkinPicture(t, left_id), mid = DrawSkinPicture(t, left_id + 1),
         right = DrawSkinPicture(t, left_id + 2);
  Put(dst, left, x, y);
  Stretch(dst, mid, x + left.Width(), y, centre_width, mid.Height());
  Put(dst, right, x + left.Width() + centre_width, y);
  return x + left.Width() + centre_width + right.Width();
}

// Look 1 is the selected tab, 0 a plain caption without a frame, anything else the hovered tab.
// The end counts 10 pixels on either side of the caption in every case, so unframed tabs keep the
// same spacing.
int Tab(Canvas& w, const Theme& t, const Fonts& f, int x, const std::string& text, int look) {
  int width = f.caption.Measure(text);
  int end = x + 20 + width;
  if (look != 0) ThreePiece(w, t, look == 1 ? 127 : 130, x, 0, width);
  f.caption.Draw(w, x + 10, 4, text, look == 1 ? t.active_caption : t.tab_caption);
  return end;
}

enum class Press { kRest, kHover, kPressed };

struct ButtonSpec {
  std::string caption;
  int icon;
  Press press;
  bool more;
};

// Lays a button out as the control does with ButtonCenter off; returns its hit width.
int Button(Canvas& w, const Theme& t, const Fonts& f, int x, const ButtonSpec& b) {
  Canvas icon = DrawIcon(b.icon).canvas;
  int caption_width = f.button.Measure(b.caption);
  // The wider of caption and icon sets the width and the other is centred in it. With a caption of
  // 40 and an icon of 32, the icon starts at x + 7, the caption at x + 3, and the result is 46.
  int content = std::max(caption_width, icon.Width());
  if (b.press != Press::kRest) {
    ThreePiece(w, t, b.press == Press::kHover ? 138 : 135, x, kButtonTop, content);
  }
  int icon_top = kButtonTop + 6;
  Put(w, icon, x + 3 + (content - icon.Width()) / 2, icon_top);
  int caption_top = icon_top + icon.Height();
  int caption_left = x + 3 + (content - caption_width) / 2;
  f.button.Draw(w, caption_left, caption_top, b.caption, t.button_caption);
  if (b.more) {
    Put(w, DrawSkinPicture(t, b.press == Press::kRest ? 133 : 134),
        caption_left + (caption_width - 5) / 2, caption_top + 12 + 4);
  }
  return content + 6;
}

struct CategorySpec {
  std::string caption;
  std::vector<ButtonSpec> buttons;
  bool on;
  int launcher;  // 0 = none, else the launcher picture's ID
};

int Category(Canvas& w, const Theme& t, const Fonts& f, int x, const CategorySpec& c) {
  int caption_width = f.caption.Measure(c.caption);
  int base = caption_width + (c.launcher ? 15 : 0);
  int row = 0;
  // Repeats the width Button returns, plus 2 pixels between neighbours, because the frame must be
  // drawn before the buttons on it. Contents of 40 and 30 give 46 + 2 + 36 = 84. Change this
  // together with Button.
  for (size_t i = 0; i < c.buttons.size(); ++i)
    row += (i ? 2 : 0) + 6 +
           std::max(f.button.Measure(c.buttons[i].caption),
                    DrawIcon(c.buttons[i].icon).canvas.Width());
  int centre = std::max(base, row);
  int end = ThreePiece(w, t, c.on ? 124 : 121, x, kFrameTop, centre);
  // The caption is centred only when the buttons are wider than the caption and launcher together;
  // otherwise it stays at the left, leaving the launcher its 15 pixels.
  int caption_left = x + 4 + (row > base ? (centre - caption_width) / 2 : 0);
  f.caption.Draw(w, caption_left, 93, c.caption, t.cat_caption);
  int bx = x + 4;
  for (const ButtonSpec& b : c.buttons) bx += Button(w, t, f, bx, b) + 2;
  if (c.launcher) Put(w, DrawSkinPicture(t, c.launcher), end - 5 - 14, 95);
  return end;
}

Canvas Window(const Theme& t, const Fonts& f) {
  Canvas w(kWindowWidth, kWindowHeight, t.back_color);
  Put(w, DrawSkinPicture(t, 141), 0, 0);
  // Starting above the canvas puts body row kBodyOffset at control row 0; the rows above it and
  // the columns past the window are clipped.
  Stretch(w, DrawSkinPicture(t, 101), 0, -kBodyOffset, 2048, kBodyHeight);
  int x = Tab(w, t, f, 6, "EMPRESA", 1);
  x = Tab(w, t, f, x, "INICIO", 2);
  Tab(w, t, f, x, "VISTA", 0);
  x = Category(w, t, f, 8, {"  Usuario             Contraseña    Sucursal ", {}, false, 0});
  x = Category(w, t, f, x,
               {"USUARIO",
                {{"INGRESO", 7, Press::kRest, false}, {"SALIDA", 6, Press::kHover, false}},
                true,
                0});
  x = Category(w, t, f, x,
               {"Archivo",
                {{"Abrir", 1, Press::kPressed, true}, {"Imprimir", 5, Press::kRest, true}},
                false,
                118});
  Category(w, t, f, x, {"Ver", {}, true, 120});
  return w;
}

// The sheets are drawn on opaque white; whatever a piece leaves of its alpha is not shown.
void SavePng(const std::filesystem::path& file, Canvas c, int zoom) {
  // The canvas arrives by value, so forcing the alpha here leaves the caller's copy as it was.
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) c.At(x, y).a = 255;
  }
  WriteCanvasPng(c, file, zoom);
}

// Every picture of every set side by side on a checkerboard, so transparency shows.
Canvas PieceSheet() {
  constexpr int kRowHeight = 170;
  const auto& themes = Themes();
  // One row for each theme and a last strip for the icons, which no theme changes: three themes
  // give 3 * 170 + 52 = 562 rows, with the icons from row 512.
  Canvas sheet(1400, static_cast<int>(themes.size()) * kRowHeight + 52, Hex(0xFFFFFF));
  for (int y = 0; y < sheet.Height(); ++y) {
    for (int x = 0; x < sheet.Width(); ++x) {
      if (((x / 4) + (y / 4)) % 2) sheet.At(x, y) = Hex(0xE0E0E0);
    }
  }
  for (size_t i = 0; i < themes.size(); ++i) {
    int x = 2, y = static_cast<int>(i) * kRowHeight + 2;
    for (int id = kFirstSkinId; id <= kLastSkinId; ++id) {
      Canvas piece = DrawSkinPicture(themes[i], id);
      if (id == 141) piece = Crop(piece, 0, 0, std::min(piece.Width(), 300), piece.Height());
      Put(sheet, piece, x, y);
      x += piece.Width() + 4;
    }
  }
  for (int item = 1, x = 2; item <= kIconCount; ++item) {
    Canvas icon = DrawIcon(item).canvas;
    Put(sheet, icon, x, static_cast<int>(themes.size()) * kRowHeight + 2);
    x += icon.Width() + 4;
  }
  return sheet;
}

}  // namespace

// Both further names are derived from the original path, not from each other: a.png also yields
// a.2x.png and a.pieces.png. The fonts are opened once and shared by all the windows.
void WritePreview(const std::filesystem::path& file) {
  Fonts fonts;
  const auto& themes = Themes();
  constexpr int kGap = 8;
  Canvas sheet(kWindowWidth, static_cast<int>(themes.size()) * (kWindowHeight + kGap),
               Hex(0xFFFFFF));
  int y = 0;
  for (const Theme& t : themes) {
    Put(sheet, Window(t, fonts), 0, y);
    y += kWindowHeight + kGap;
  }
  SavePng(file, sheet, 1);
  std::filesystem::path zoomed = file;
  zoomed.replace_extension(".2x.png");
  SavePng(zoomed, sheet, 2);
  std::filesystem::path pieces = file;
  pieces.replace_extension(".pieces.png");
  SavePng(pieces, PieceSheet(), 1);
}

}  // namespace zel::art
