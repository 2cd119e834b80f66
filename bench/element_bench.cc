// Element pools and the hit test at the sizes a full ribbon reaches: 33 families, up to 91
// buttons of 11 elements each on top of the tabs and categories.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"
#include "ui/pictures/picture.h"

namespace {

using zel::ui::Element;
using zel::ui::FamilyShape;
using zel::ui::ImageFamily;
using zel::ui::LabelFamily;
using zel::ui::Surface;

void BM_LoadLabel(benchmark::State& state) {
  Surface surface;
  LabelFamily captions(surface, "Button_Caption");
  zel::ui::LabelElement& tmpl = captions(0);
  tmpl.SetFont(zel::ui::Font{"Verdana", 6.75f, false});
  tmpl.SetAutoSize(true);
  tmpl.SetCaption("Abrir\r\nArquivo");
  tmpl.SetToolTipText("Abrir arquivo");
  for (auto _ : state) {
    captions.Load(1);
    captions.Unload(1);
  }
}
BENCHMARK(BM_LoadLabel);

void BM_LoadImage(benchmark::State& state) {
  Surface surface;
  ImageFamily icons(surface, "Button_Icon");
  icons(0).SetPicture(
      std::make_shared<zel::ui::Picture>(32, 32, std::vector<uint32_t>(32 * 32, 0xFF0000FF)));
  for (auto _ : state) {
    icons.Load(1);
    icons.Unload(1);
  }
}
BENCHMARK(BM_LoadImage);

// `count` visible elements in 32 families over a 9000 x 1740 twip control, the first a
// background spanning it all; the rest sit in a grid that leaves the probe point uncovered.
class Crowd {
 public:
  explicit Crowd(int count) {
    surface_.SetSize(9000, 1740);
    auto& back = *families_.emplace_back(
        std::make_unique<ImageFamily>(surface_, "Barra2", FamilyShape::kSingle));
    Show(back.At(0), 0, 0, 30720, 2130);
    constexpr int kFamilies = 31;
    for (int f = 0; f < kFamilies; ++f) {
      families_.push_back(std::make_unique<LabelFamily>(surface_, "F" + std::to_string(f)));
    }
    for (int n = 1; n < count; ++n) {
      zel::ui::FamilyBase& family = *families_[1 + (n - 1) % kFamilies];
      const int index = (n - 1) / kFamilies;
      if (index > 0) family.Load(index);
      const int cell = n % 400;
      Show(family.At(index), 300.0f + (cell % 40) * 210.0f, 300.0f + (cell / 40) * 135.0f, 150, 90);
      elements_.push_back(&family.At(index));
    }
  }

  Surface& surface() { return surface_; }
  const std::vector<Element*>& elements() const { return elements_; }
  // Lies over the background only, so the hit test scans every element above it.
  static constexpr float kProbeX = 150;
  static constexpr float kProbeY = 150;

 private:
  static void Show(Element& e, float left, float top, float width, float height) {
    e.SetLeft(left);
    e.SetTop(top);
    e.SetWidth(width);
    e.SetHeight(height);
    e.SetVisible(true);
  }

  Surface surface_;
  std::vector<std::unique_ptr<zel::ui::FamilyBase>> families_;
  std::vector<Element*> elements_;
};

void BM_HitTest1600(benchmark::State& state) {
  Crowd crowd(1600);
  Surface& surface = crowd.surface();
  for (auto _ : state) {
    benchmark::DoNotOptimize(surface.HitTest(Crowd::kProbeX, Crowd::kProbeY));
  }
}
BENCHMARK(BM_HitTest1600);

void BM_ZOrderFront(benchmark::State& state) {
  Crowd crowd(1300);
  Surface& surface = crowd.surface();
  const std::vector<Element*>& elements = crowd.elements();
  size_t next = 0;
  for (auto _ : state) {
    elements[next]->ZOrder(0);
    next = (next + 1) % elements.size();
    benchmark::DoNotOptimize(surface.HitTest(Crowd::kProbeX, Crowd::kProbeY));
  }
}
BENCHMARK(BM_ZOrderFront);

}  // namespace
