// KeyTip badges leave every caption and drop-down mark readable: on every level (the tabs and
// each tab's panel) of the demo and the golden fixtures, in every theme at 1x and 2x, no badge
// as the window draws it touches the ink of a caption or a shown drop-down mark, and the dump's
// rectangle of each badge is the one the ribbon gave the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/form1.h"
#include "host/form_design.h"
#include "host/host_options.h"
#include "host/keyboard_dump.h"
#include "ribbon/ribbon_control.h"
#include "tests/render_ribbon/support/view_form.h"
#include "ui/backends/headless_window.h"
#include "ui/core/image_element.h"
#include "ui/core/key.h"
#include "ui/core/label_element.h"
#include "ui/render/caption_ink.h"
#include "ui/render/renderer.h"

namespace zel {
namespace {

struct InkCase {
  std::string fixture;  // "" for the demo window
  double scale;
};
void PrintTo(const InkCase& c, std::ostream* os) { *os << c.fixture << " " << c.scale; }

ui::PixelBox Offset(const ui::PixelBox& r, int dx, int dy) {
  return {r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
}

// Frame pixels no badge may touch: captions' ink and shown drop-down marks.
std::vector<ui::PixelBox> Ink(const ui::UserControl& control, double scale) {
  const ui::PixelBox at =
      ui::ToPixelBox({control.Left(), control.Top(), control.Width(), control.Height()}, scale);
  std::vector<ui::PixelBox> ink;
  for (const ui::Element* e : control.GetSurface().ZOrdered()) {
    if (!e->Visible()) continue;
    ui::PixelBox box;
    if (e->Name() == "Tab_caption" || e->Name() == "Button_Caption" || e->Name() == "Cat_Caption") {
      box = ui::CaptionInk(static_cast<const ui::LabelElement&>(*e), scale);
    } else if (e->Name() == "Glip_off") {
      box = ui::ToPixelBox(e->GetBounds(), scale);
    }
    if (!box.Empty()) ink.push_back(Offset(box, at.x0, at.y0));
  }
  return ink;
}

// Returns how many badges the level shows.
size_t ExpectLevelClear(ui::HeadlessWindow& window, const ZelRibbon& ribbon, double scale,
                        const std::string& level) {
  SCOPED_TRACE(level);
  window.Frame();
  const std::vector<ui::PixelBox> ink = Ink(ControlOf(ribbon), scale);
  const nlohmann::ordered_json tips = host::DumpKeyboard(ribbon)["keytips"];
  size_t badges = 0;
  for (const ui::MarkOverlay::Placed& p : window.Marks()) {
    if (p.mark.kind != ui::OverlayKind::kBadge) continue;
    if (badges >= tips.size()) {
      ADD_FAILURE() << "more badges than KeyTips";
      return badges;
    }
    const nlohmann::ordered_json& rect = tips[badges++]["rect"];
    EXPECT_EQ(rect, nlohmann::ordered_json({p.mark.area.left, p.mark.area.top, p.mark.area.width,
                                            p.mark.area.height}));
    if (scale == 1) {
      EXPECT_EQ(p.rect, ui::ToPixelBox(p.mark.area)) << "drawn where the dump says";
    }
    for (const ui::PixelBox& i : ink) {
      EXPECT_FALSE(p.rect.Intersects(i))
          << "badge " << p.mark.text << " at " << p.rect.x0 << "," << p.rect.y0 << " covers ink at "
          << i.x0 << "," << i.y0 << "-" << i.x1 << "," << i.y1;
    }
  }
  EXPECT_EQ(badges, tips.size());
  return badges;
}

// The tabs' level, then each tab's panel, reached by its KeyTip.
void ExpectEveryLevelClear(ui::HeadlessWindow& window, ZelRibbon& ribbon, double scale) {
  window.TypeKey(ui::Key::kAlt);
  size_t badges = ExpectLevelClear(window, ribbon, scale, "tabs");
  for (const ShownKeyTip& tab : ribbon.ShownKeyTips()) {
    if (ribbon.KeyMode() != KeyboardMode::kKeyTips) window.TypeKey(ui::Key::kAlt);
    for (char c : tab.keys) window.TypeKey(ui::KeyOfChar(c));
    badges += ExpectLevelClear(window, ribbon, scale, "panel of " + tab.id);
    window.TypeKey(ui::Key::kEscape);
  }
  EXPECT_GT(badges, ribbon.ShownKeyTips().size()) << "some panel shows badges";
}

class KeyTipInk : public testing::TestWithParam<InkCase> {};

TEST_P(KeyTipInk, NoBadgeCoversACaptionOrADropDownMark) {
  const double scale = GetParam().scale;
  if (GetParam().fixture.empty()) {
    host::Form1 form(host::BuiltInFormDesign());
    host::ScaleRibbon(form.ZelRibbon1, scale);
    form.Form_Load();
    ui::HeadlessWindow window(form);
    window.SetScale(scale);
    ExpectEveryLevelClear(window, form.ZelRibbon1, scale);
    return;
  }
  auto form = std::make_unique<test_support::ViewForm>(
      test_support::LoadGoldenFixture(GetParam().fixture), scale);
  ui::HeadlessWindow window(*form);
  window.SetScale(scale);
  ExpectEveryLevelClear(window, form->ribbon, scale);
}

std::vector<InkCase> Cases() {
  std::vector<InkCase> cases;
  for (double scale : {1.0, 2.0}) {
    for (const char* f : {"", "rich_black", "rich_blue", "rich_silver", "states_black",
                          "states_blue", "states_silver"}) {
      cases.push_back({f, scale});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Ribbons, KeyTipInk, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<InkCase>& info) {
                           const std::string name =
                               info.param.fixture.empty() ? "demo" : info.param.fixture;
                           return name + (info.param.scale == 1 ? "" : "_2x");
                         });

}  // namespace
}  // namespace zel
