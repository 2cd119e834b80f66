// What the ribbon draws stays legible, measured from rendered pixels at the places the dump
// gives: every caption and tab text that is not disabled stands at 4.5:1 or more against what
// lies behind it, at rest and with any tab, block or button hovered, pressed or checked; the
// focus ring and the KeyTip badges stand at 3:1 or more against what surrounds them. Every
// theme, at 1x, 1.5x and 2x, in the light and the dark colour scheme.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ribbon/ribbon_control.h"
#include "tests/render_ribbon/support/contrast.h"
#include "tests/render_ribbon/support/view_form.h"
#include "ui/backends/headless_window.h"
#include "ui/core/label_element.h"
#include "ui/render/caption_ink.h"
#include "ui/render/renderer.h"
#include "ui/render/system_colors.h"

namespace zel {
namespace {

using test_support::ContrastRatio;

constexpr double kText = 4.5;
constexpr double kMark = 3;
// The caption colour item states give a disabled button.
constexpr ui::Color kDisabledCaption = 0x8D8D8D;

struct Case {
  const char* theme;
  double scale;
  ColorScheme scheme;
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.theme << " " << c.scale << (c.scheme == ColorScheme::kDark ? " dark" : "");
}

host::RibbonFile Fixture(const Case& c) {
  host::RibbonFile described = test_support::LoadGoldenFixture(std::string("states_") + c.theme);
  described.color_scheme = c.scheme;
  return described;
}

class Legibility : public testing::TestWithParam<Case> {
 protected:
  Legibility()
      : form_(std::make_unique<test_support::ViewForm>(Fixture(GetParam()), GetParam().scale)),
        window_(*form_) {
    window_.SetScale(GetParam().scale);
  }

  const ui::Surface& Surface() const { return ControlOf(form_->ribbon).GetSurface(); }
  ui::PixelBox Box(const ui::Element& e) const {
    return ui::ToPixelBox(e.GetBounds(), GetParam().scale);
  }
  void MoveOver(const ui::Element& e) {
    const ui::PixelBox b = Box(e);
    window_.MoveTo(b.x0 + b.Width() / 2, b.y0 + b.Height() / 4);
  }

  static double Against(const ui::Framebuffer& frame, uint32_t text, int x, int y) {
    return frame.Bounds().Contains(x, y) ? ContrastRatio(text, frame.At(x, y)) : 21;
  }

  // Each caption against the pixels just outside its ink, the lowest ratio.
  void ExpectCaptionsLegible(const std::string& state) {
    SCOPED_TRACE(state);
    const ui::Framebuffer& frame = window_.Frame();
    for (const ui::Element* e : Surface().ZOrdered()) {
      if (!e->Visible() || e->Kind() != ui::ElementKind::kLabel) continue;
      if (e->Name() != "Tab_caption" && e->Name() != "Button_Caption" &&
          e->Name() != "Cat_Caption") {
        continue;
      }
      const auto& label = static_cast<const ui::LabelElement&>(*e);
      if (label.ForeColor() == kDisabledCaption) continue;
      const ui::PixelBox ink = ui::CaptionInk(label, GetParam().scale);
      if (ink.Empty()) continue;
      const uint32_t text = ui::ResolveColor(label.ForeColor());
      double lowest = 21;
      for (int x = ink.x0; x < ink.x1; ++x) {
        for (int y : {ink.y0 - 1, ink.y1}) lowest = std::min(lowest, Against(frame, text, x, y));
      }
      for (int y = ink.y0; y < ink.y1; ++y) {
        for (int x : {ink.x0 - 1, ink.x1}) lowest = std::min(lowest, Against(frame, text, x, y));
      }
      EXPECT_GE(lowest, kText) << label.Name() << "(" << label.Index() << ") \"" << label.Caption()
                               << "\"";
    }
  }

  // The lowest ratio between a mark's pixel at (x, y) inside it and the pixel one outside.
  static double Edge(const ui::Framebuffer& f, int x, int y, int ox, int oy) {
    return ContrastRatio(f.At(x, y), f.At(ox, oy));
  }

  // Around a mark's edge, its outer pixel or the one inside that against the scene beyond.
  void ExpectMarksStandOut(const std::string& state) {
    SCOPED_TRACE(state);
    const ui::Framebuffer& frame = window_.Frame();
    for (const ui::MarkOverlay::Placed& p : window_.Marks()) {
      const ui::PixelBox r = p.rect.Intersect(frame.Bounds());
      // A badge's fill inside its border; a ring's gap inside its two lines of ink.
      const int in = p.mark.kind == ui::OverlayKind::kRing ? 2 * p.line : p.line;
      auto stands = [&](int x, int y, int dx, int dy) {
        const int ox = x - dx, oy = y - dy;
        if (!frame.Bounds().Contains(ox, oy)) return true;
        return std::max(Edge(frame, x, y, ox, oy), Edge(frame, x + dx * in, y + dy * in, ox, oy)) >=
               kMark;
      };
      for (int x = r.x0 + 3 * in; x < r.x1 - 3 * in; ++x) {
        EXPECT_TRUE(stands(x, r.y0, 0, 1)) << p.mark.text << " top at " << x;
        EXPECT_TRUE(stands(x, r.y1 - 1, 0, -1)) << p.mark.text << " bottom at " << x;
      }
      for (int y = r.y0 + 3 * in; y < r.y1 - 3 * in; ++y) {
        EXPECT_TRUE(stands(r.x0, y, 1, 0)) << p.mark.text << " left at " << y;
        EXPECT_TRUE(stands(r.x1 - 1, y, -1, 0)) << p.mark.text << " right at " << y;
      }
    }
  }

  std::unique_ptr<test_support::ViewForm> form_;
  ui::HeadlessWindow window_;
};

TEST_P(Legibility, CaptionsInEveryStateButDisabled) {
  window_.MoveTo(0, 0);
  ExpectCaptionsLegible("at rest");
  for (const char* family : {"TabMouse", "CatMouse", "ButMouse"}) {
    for (const ui::Element* e : Surface().ZOrdered()) {
      if (!e->Visible() || e->Name() != family || e->Index() == 0) continue;
      const std::string item = std::string(family) + "(" + std::to_string(e->Index()) + ")";
      MoveOver(*e);
      ExpectCaptionsLegible(item + " hovered");
      if (e->Name() != "ButMouse") continue;
      window_.Press();
      ExpectCaptionsLegible(item + " pressed");
      window_.MoveTo(0, 0);
      window_.Release();
    }
  }
}

TEST_P(Legibility, FocusRingAndKeyTipBadges) {
  window_.TypeKey(ui::Key::kAlt);
  ExpectMarksStandOut("tab KeyTips");
  window_.TypeKey(ui::Key::kH);
  ExpectMarksStandOut("panel KeyTips");
  window_.TypeKey(ui::Key::kEscape);
  window_.TypeKey(ui::Key::kEscape);
  window_.TypeKey(ui::Key::kF10);
  ExpectMarksStandOut("focus on a tab");
  for (int i = 0; i < 4; ++i) {
    window_.TypeKey(i == 0 ? ui::Key::kDown : ui::Key::kRight);
    ExpectMarksStandOut("focus on item " + std::to_string(i));
  }
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (ColorScheme scheme : {ColorScheme::kLight, ColorScheme::kDark}) {
    for (double scale : {1.0, 1.5, 2.0}) {
      for (const char* theme : {"black", "blue", "silver"}) cases.push_back({theme, scale, scheme});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Themes, Legibility, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           const double s = info.param.scale;
                           return std::string(info.param.theme) +
                                  (s == 1   ? ""
                                   : s == 2 ? "At2x"
                                            : "At1_5x") +
                                  (info.param.scheme == ColorScheme::kDark ? "Dark" : "");
                         });

}  // namespace
}  // namespace zel
