// Small synthetic windows, rendered headless and compared with committed PNGs. Regenerate the
// PNGs with scripts/update-goldens after a deliberate change, and look at them before
// committing.
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/backends/headless_window.h"
#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"

namespace zel::ui {
namespace {

constexpr uint32_t Px(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | Rgb(r, g, b); }
constexpr uint32_t kClear = 0;

float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

PicturePtr MakePicture(int w, int h, std::vector<uint32_t> px) {
  return std::make_shared<const Picture>(w, h, std::move(px));
}

// A w x h picture whose pixel (x, y) is f(x, y).
PicturePtr Painted(int w, int h, const std::function<uint32_t(int, int)>& f) {
  std::vector<uint32_t> px;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) px.push_back(f(x, y));
  }
  return MakePicture(w, h, std::move(px));
}

// One form with one control and a few families; each scene fills it in.
struct Scene {
  Form form;
  UserControl control;
  ImageFamily images{control.GetSurface(), "Img"};
  LabelFamily labels{control.GetSurface(), "Lbl"};
  std::unique_ptr<HeadlessWindow> window;

  void Size(int form_w, int form_h, int left, int top, int w, int h) {
    form.SetClientSize(Tw(form_w), Tw(form_h));
    control.SetLeft(Tw(left));
    control.SetTop(Tw(top));
    control.SetSize(Tw(w), Tw(h));
    form.AddControl(&control);
  }
  ImageElement& Image(int i, PicturePtr pic, int x, int y, int w = 0, int h = 0) {
    if (i > 0) images.Load(i);
    ImageElement& e = images(i);
    e.SetStretch(w > 0);
    e.SetPicture(std::move(pic));
    e.SetLeft(Tw(x));
    e.SetTop(Tw(y));
    if (w > 0) {
      e.SetWidth(Tw(w));
      e.SetHeight(Tw(h));
    }
    e.SetVisible(true);
    return e;
  }
  LabelElement& Label(int i, const char* caption, int x, int y, int w, int h) {
    if (i > 0) labels.Load(i);
    LabelElement& l = labels(i);
    l.SetCaption(caption);
    l.SetLeft(Tw(x));
    l.SetTop(Tw(y));
    l.SetWidth(Tw(w));
    l.SetHeight(Tw(h));
    l.SetVisible(true);
    return l;
  }
};

// A stretched 4 x 3 picture, a colour-keyed ring over an opaque label, and pictures hanging
// out of the control on three sides, over a form with its own picture in the corner.
void ImagesScene(Scene& s) {
  s.Size(96, 64, 4, 12, 88, 48);
  s.form.SetBackColor(Rgb(20, 30, 70));
  s.form.SetPicture(Painted(
      8, 8, [](int x, int y) { return (x / 2 + y / 2) % 2 ? Px(230, 230, 230) : Px(40, 40, 40); }));
  s.control.SetBackColor(Rgb(128, 128, 128));
  const uint32_t k[] = {Px(220, 40, 40), Px(40, 200, 40), Px(40, 60, 220), Px(240, 220, 40)};
  s.Image(0, Painted(4, 3, [&](int x, int y) { return k[(x + y) % 4]; }), 4, 4, 40, 24);
  LabelElement& key = s.Label(0, "Key", 48, 4, 36, 24);
  key.SetBackStyle(BackStyle::kOpaque);
  key.SetBackColor(Rgb(250, 240, 200));
  key.SetForeColor(Rgb(120, 0, 0));
  key.SetAlignment(Alignment::kCenter);
  s.Image(1,
          Painted(12, 12,
                  [](int x, int y) {
                    const int dx = 2 * x - 11, dy = 2 * y - 11, r2 = dx * dx + dy * dy;
                    return r2 >= 36 && r2 <= 121 ? Px(0, 90, 160)
                                                 : kClear;  // a ring; the rest keyed out
                  }),
          62, 12);
  const PicturePtr block = Painted(
      16, 16, [](int x, int y) { return (x < 8) == (y < 8) ? Px(250, 130, 0) : Px(90, 40, 0); });
  s.Image(2, block, 80, 40);          // past the right and bottom edges
  s.Image(3, block, -8, 30);          // past the left edge
  s.Image(4, block, 20, -8, 16, 12);  // stretched, past the top edge
}

// Opaque labels (top row) and transparent ones over a stretched picture (bottom row), left,
// centre and right aligned, each with two lines.
void LabelsScene(Scene& s) {
  s.Size(240, 96, 0, 0, 240, 96);
  s.form.SetBackColor(Rgb(0, 0, 0));
  s.control.SetBackColor(0x8000000Fu);  // button face
  s.Image(0, Painted(2, 1, [](int x, int) { return x ? Px(60, 90, 150) : Px(150, 60, 90); }), 0, 48,
          240, 48);
  const Alignment align[] = {Alignment::kLeft, Alignment::kCenter, Alignment::kRight};
  const char* text[] = {"Left\r\nline two", "Centre\r\nline two", "Right\r\nline two"};
  for (int i = 0; i < 6; ++i) {
    const int col = i % 3, row = i / 3;
    LabelElement& l = s.Label(i, text[col], 4 + 80 * col, 6 + 48 * row, 72, 36);
    l.SetAlignment(align[col]);
    l.SetFont({"Verdana", 8.25f, false});
    if (row == 0) {
      l.SetBackStyle(BackStyle::kOpaque);
      l.SetBackColor(0x80000005u);  // window background
      l.SetForeColor(0x80000008u);  // window text
    } else {
      l.SetBackStyle(BackStyle::kTransparent);
      l.SetForeColor(Rgb(255, 255, 255));
    }
  }
}

// A tooltip shown near the window's right edge, kept inside it.
void TooltipScene(Scene& s) {
  s.Size(160, 64, 0, 0, 160, 64);
  s.form.SetBackColor(Rgb(0, 0, 0));
  s.control.SetBackColor(Rgb(70, 70, 70));
  LabelElement& l = s.Label(0, "Hover", 100, 8, 56, 20);
  l.SetBackStyle(BackStyle::kOpaque);
  l.SetBackColor(Rgb(200, 160, 40));
  l.SetToolTipText("Salida del sistema");
  s.window = std::make_unique<HeadlessWindow>(s.form);
  s.window->MoveTo(140, 16);
  s.window->Wait(500);
}

struct GoldenCase {
  const char* name;
  void (*build)(Scene&);
  int tolerance;  // text antialiasing may shift a little between FreeType builds
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, MatchesTheCommittedPicture) {
  Scene scene;
  GetParam().build(scene);
  if (!scene.window) scene.window = std::make_unique<HeadlessWindow>(scene.form);
  const test_support::GoldenComparator compare(GetParam().tolerance);
  EXPECT_TRUE(compare.Matches(scene.window->Frame(), GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenTest,
                         ::testing::Values(GoldenCase{"images", ImagesScene, 8},
                                           GoldenCase{"labels", LabelsScene, 24},
                                           GoldenCase{"tooltip", TooltipScene, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::ui
