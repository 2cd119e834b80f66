/*
 * Builds forms whose ribbon holds either the demo content or a synthetic grid of tabs, categories
 * and buttons, and wraps one in a headless window for measuring. BuildForm scales the ribbon
 * first, then themes and fills it, and refreshes last. RibbonScene owns the form together with the
 * window over it, and its queries read the elements that the refresh laid out.
 */
#include "bench/ribbon_scenes.h"

#include <algorithm>
#include <string>

#include "host/form_design.h"
#include "host/host_options.h"
#include "ui/render/renderer.h"

namespace zel::bench {
namespace {

constexpr int kTabs = 31;
constexpr int kCategories = 31;
constexpr int kButtonsPerCategory = 3;

// Pads numbers below ten to two digits, so 7 with stem Grupo gives "Grupo 07" and 12 gives "Grupo
// 12".
std::string Numbered(const char* stem, int n) {
  return std::string(stem) + (n < 10 ? " 0" : " ") + std::to_string(n);
}

// Category `cat` (0-based) lies on tab `tab_of(cat)`; buttons go three to a category in
// table order, so the last category gets the one left over.
template <class TabOf>
void Fill(ZelRibbon& ribbon, int buttons, TabOf tab_of) {
  for (int t = 0; t < kTabs; ++t) ribbon.AddTab(std::to_string(t + 1), Numbered("PAGINA", t + 1));
  for (int c = 0; c < kCategories; ++c) {
    ribbon.AddCat(std::to_string(c + 1), std::to_string(tab_of(c) + 1), Numbered("Grupo", c + 1),
                  c % 2 == 0);
  }
  // The cap keeps category ids within the 31 added above: the last button, b = 90, gets id 91,
  // category 90 / 3 + 1 = 31 and icon 1 + 90 % 11 = 3.
  for (int b = 0; b < std::min(buttons, kPeerButtons); ++b) {
    const int icon = 1 + b % 11;
    ribbon.AddButton(std::to_string(b + 1), std::to_string(b / kButtonsPerCategory + 1),
                     b % 4 == 0 ? "Boton\r\n" + std::to_string(b + 1) : Numbered("Boton", b + 1),
                     static_cast<int16_t>(icon), b % 5 == 0, Numbered("Ayuda del boton", b + 1));
  }
}

// Form_Load's set-up without its content.
void Dress(host::Form1& form) {
  ZelRibbon& ribbon = form.ZelRibbon1;
  ribbon.SetTheme(0);
  form.SetPicture(ribbon.LoadBackground());
  form.SetBackColor(ribbon.BackColor());
  ribbon.SetImageList(&form.ImageList);
  ribbon.SetButtonCenter(false);
}

}  // namespace

std::unique_ptr<host::Form1> BuildForm(RibbonShape shape, int buttons, double scale) {
  auto form = std::make_unique<host::Form1>(host::BuiltInFormDesign());
  ZelRibbon& ribbon = form->ZelRibbon1;
  host::ScaleRibbon(ribbon, scale);
  switch (shape) {
    case RibbonShape::kDemo:
      form->Form_Load();
      // This shape ignores the button count and returns before the refresh below.
      return form;
    case RibbonShape::kFull:
    case RibbonShape::kDense:
      Dress(*form);
      FillRibbon(ribbon, shape, buttons);
      break;
  }
  ribbon.Refresh();
  return form;
}

void FillRibbon(ZelRibbon& ribbon, RibbonShape shape, int buttons) {
  if (shape == RibbonShape::kDense) {
    // Every category maps to tab 0, which is id 1, so all of them share one page.
    Fill(ribbon, buttons, [](int) { return 0; });
  } else {
    Fill(ribbon, buttons, [](int c) { return c; });
  }
}

PixelPoint CentreOf(const host::Form1& form, const ui::Element& e, double scale) {
  const ZelRibbon& r = form.ZelRibbon1;
  // Element positions are relative to the ribbon, so its own offset is added in twips before the
  // conversion to pixels.
  return {ui::TwipsToPixel(r.Left() + e.Left() + e.Width() / 2, scale),
          ui::TwipsToPixel(r.Top() + e.Top() + e.Height() / 2, scale)};
}

RibbonScene::RibbonScene(RibbonShape shape, int buttons, double scale)
    : form_(BuildForm(shape, buttons, scale)), scale_(scale) {
  // The window refers to the form, which is declared before it and so is destroyed after it.
  window_ = std::make_unique<BenchWindow>(*form_);
  window_->SetScale(scale);
  window_->Frame();
}

PixelPoint RibbonScene::CentreOf(const ui::Element& e) const {
  return bench::CentreOf(*form_, e, scale_);
}

std::vector<PixelPoint> RibbonScene::ClickableTabCentres() const {
  const int width = window_->Frame().Width();
  std::vector<PixelPoint> tabs;
  const ui::LabelFamily& hit = ElementsOf(form_->ZelRibbon1).TabMouse;
  for (int i : hit.LoadedIndexes()) {
    const PixelPoint p = CentreOf(hit(i));
    // Pixel columns run from 0 to width - 1, so a centre exactly at width is already outside.
    if (p.x < width) tabs.push_back(p);
  }
  return tabs;
}

uint64_t RibbonScene::LastElementId() const {
  // Takes the maximum over the whole surface, as stacking order need not follow ids; an empty
  // surface gives 0.
  uint64_t last = 0;
  for (const ui::Element* e : ControlOf(form_->ZelRibbon1).GetSurface().ZOrdered()) {
    last = std::max(last, e->Id());
  }
  return last;
}

int RibbonScene::ButtonsPlaced() const {
  return static_cast<int>(form_->ZelRibbon1.Elements().ButMouse.LoadedIndexes().size()) - 1;
}

}  // namespace zel::bench
