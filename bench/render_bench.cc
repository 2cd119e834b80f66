// The software renderer at the size of the demo window (635 x 202 px), an icon drawn with
// real alpha against the keyed and opaque fast paths, and presenting a frame through SDL's
// window surface when a display is available.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/backends/sdl_window.h"
#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"
#include "ui/render/renderer.h"

namespace zel::ui {
namespace {

float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

PicturePtr Picture(int w, int h, bool keyed) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool hole = keyed && (x + y) % 5 == 0;
      px[static_cast<size_t>(y) * w + x] =
          hole ? 0u : 0xFF000000u | Rgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256);
    }
  }
  return std::make_shared<const class Picture>(w, h, std::move(px));
}

// A ribbon-like window: a stretched body, 30 three-piece frames, 30 icons with captions and
// a few bigger labels, about 100 visible elements in all.
struct RibbonLike {
  Form form;
  UserControl control;
  ImageFamily body{control.GetSurface(), "Body", FamilyShape::kSingle};
  ImageFamily pieces{control.GetSurface(), "Piece"};
  ImageFamily icons{control.GetSurface(), "Icon"};
  LabelFamily captions{control.GetSurface(), "Caption"};
  ImageFamily toggled{control.GetSurface(), "Toggled", FamilyShape::kSingle};

  RibbonLike() {
    form.SetClientSize(Tw(635), Tw(202));
    form.SetBackColor(Rgb(70, 70, 70));
    form.SetPicture(Picture(635, 202, false));
    control.SetSize(Tw(635), Tw(116));
    form.AddControl(&control);
    body(0).SetStretch(true);
    body(0).SetPicture(Picture(27, 142, false));
    body(0).SetTop(-Tw(26));
    body(0).SetWidth(Tw(2048));
    body(0).SetHeight(Tw(142));
    const PicturePtr cap = Picture(3, 66, true);
    const PicturePtr mid = Picture(49, 66, false);
    const PicturePtr icon = Picture(32, 32, true);
    int n = 0;
    for (int i = 0; i < 10; ++i) {
      const int x = 4 + i * 62;
      for (int part = 0; part < 3; ++part, ++n) {
        if (n > 0) pieces.Load(n);
        ImageElement& e = pieces(n);
        e.SetStretch(part == 1);
        e.SetPicture(part == 1 ? mid : cap);
        e.SetLeft(Tw(x + (part == 0 ? 0 : part == 1 ? 3 : 52)));
        e.SetTop(Tw(30));
        e.SetWidth(Tw(part == 1 ? 49 : 3));
        e.SetVisible(true);
      }
    }
    for (int i = 0; i < 30; ++i) {
      if (i > 0) icons.Load(i);
      icons(i).SetPicture(icon);
      icons(i).SetLeft(Tw(8 + i * 21));
      icons(i).SetTop(Tw(36 + (i % 2) * 4));
      icons(i).SetVisible(true);
    }
    captions(0).SetBackStyle(BackStyle::kTransparent);
    captions(0).SetAutoSize(true);
    captions(0).SetFont({"Verdana", 6.75f, false});
    for (int i = 0; i < 36; ++i) {
      if (i > 0) captions.Load(i);
      LabelElement& l = captions(i);
      l.SetAlignment(Alignment::kCenter);
      l.SetCaption(i % 3 ? "INGRESO" : "SALIDA\r\nDOS");
      l.SetLeft(Tw(6 + (i % 30) * 21));
      l.SetTop(Tw(i < 30 ? 72 : 8));
      l.SetForeColor(Rgb(255, 255, 255));
      l.SetVisible(true);
    }
    toggled(0).SetStretch(true);
    toggled(0).SetPicture(mid);
    toggled(0).SetLeft(Tw(300));
    toggled(0).SetTop(Tw(30));
    toggled(0).SetWidth(Tw(49));
    toggled(0).SetHeight(Tw(66));
  }
};

void BM_FrameFull635x202(benchmark::State& state) {
  RibbonLike scene;
  Renderer renderer(scene.form);
  renderer.Render();
  for (auto _ : state) {
    renderer.InvalidateAll();
    benchmark::DoNotOptimize(renderer.Render().data());
  }
  state.counters["elements"] = static_cast<double>(scene.control.GetSurface().ZOrdered().size());
}
BENCHMARK(BM_FrameFull635x202)->Unit(benchmark::kMicrosecond);

void BM_PartialRepaint49x66(benchmark::State& state) {
  RibbonLike scene;
  Renderer renderer(scene.form);
  renderer.Render();
  bool shown = false;
  for (auto _ : state) {
    shown = !shown;
    scene.toggled(0).SetVisible(shown);
    benchmark::DoNotOptimize(renderer.Render().data());
  }
}
BENCHMARK(BM_PartialRepaint49x66)->Unit(benchmark::kMicrosecond);

// A 64 x 64 icon (the 2x drawing of a 32 x 32 one): a disc with a soft shadow. `alpha` keeps
// its real alpha (anti-aliased edge, shadow fading out); `keyed` the same disc with on/off
// transparency, as a GIF icon; `opaque` the whole square opaque.
enum class IconKind { kOpaque, kKeyed, kAlpha };

PicturePtr Icon(IconKind kind) {
  constexpr int kSide = 64;
  std::vector<uint32_t> px(static_cast<size_t>(kSide) * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double disc = 26 - std::hypot(x - 30.5, y - 30.5);    // > 0 inside the disc
      const double shadow = 28 - std::hypot(x - 34.5, y - 35.5);  // offset down and right
      const uint32_t colour = Rgb(40 + x * 3, 90 + y * 2, 200 - x - y);
      double a = std::clamp(disc + 0.5, 0.0, 1.0);
      uint32_t rgb = colour;
      if (a < 1 && shadow > 0) {
        const double s = std::min(shadow / 6, 1.0) * 0.5;  // the shadow's own alpha
        const double both = a + s * (1 - a);
        rgb = a > 0 ? colour : 0;
        a = both;
      }
      if (kind == IconKind::kOpaque) a = 1;
      if (kind == IconKind::kKeyed) a = a >= 0.5 ? 1 : 0;
      const auto alpha = static_cast<uint32_t>(std::lround(a * 255));
      px[static_cast<size_t>(y) * kSide + x] = alpha << 24 | (rgb & 0xFFFFFFu);
    }
  }
  return std::make_shared<const class Picture>(kSide, kSide, std::move(px));
}

// One icon drawn over the frame at its own size, as a button's icon is at the scale its
// drawing was made for.
void BM_DrawIcon(benchmark::State& state, IconKind kind) {
  const PicturePtr icon = Icon(kind);
  Framebuffer frame(128, 128);
  frame.Fill(frame.Bounds(), Rgb(70, 70, 70));
  for (auto _ : state) {
    frame.DrawPicture(*icon, 32, 32, frame.Bounds());
    benchmark::DoNotOptimize(frame.Row(32));
  }
  state.SetItemsProcessed(state.iterations() * icon->Width() * icon->Height());
}
BENCHMARK_CAPTURE(BM_DrawIcon, opaque, IconKind::kOpaque);
BENCHMARK_CAPTURE(BM_DrawIcon, keyed, IconKind::kKeyed);
BENCHMARK_CAPTURE(BM_DrawIcon, alpha, IconKind::kAlpha);

// Exposes the window's present so that it can be timed alone.
class PresentingWindow : public SdlWindow {
 public:
  using SdlWindow::SdlWindow;
  void PresentWholeFrame() {
    Refresh();
    Present({GetRenderer().Frame().Bounds()});
  }
};

void BM_SdlPresent635x202(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run to measure the present)");
    return;
  }
  RibbonLike scene;
  std::unique_ptr<PresentingWindow> window;
  try {
    window = std::make_unique<PresentingWindow>(scene.form);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  for (auto _ : state) window->PresentWholeFrame();
}
BENCHMARK(BM_SdlPresent635x202)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zel::ui
