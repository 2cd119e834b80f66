// The --dump JSON: stable key names, every loaded element, and numbers in twips exactly as the
// elements hold them (no rounding to pixels).
#include "host/ribbon_dump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "host/form1.h"
#include "ribbon/ribbon_control.h"
#include "tests/host/support/temp_dir.h"
#include "ui/backends/headless_window.h"
#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/text/font_face.h"

namespace zel::host {
namespace {

using nlohmann::ordered_json;
using ::testing::ElementsAre;

// An ordered_json object keeps its keys in the order they were inserted, so comparing this list
// with ElementsAre checks the order of the dump's keys as well as their names.
std::vector<std::string> KeysOf(const ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// gtest builds a new fixture for each TEST_F, so a test may change the elements of form_ without
// the next one seeing it.
class RibbonDumpTest : public ::testing::Test {
 protected:
  void SetUp() override { form_.Form_Load(); }
  // The const result makes [] pick the read-only overload, which never inserts. On a non-const
  // object, a misspelt key would quietly be added as null.
  const ordered_json Dump() const { return DumpRibbon(form_.ZelRibbon1); }
  Form1 form_{BuiltInFormDesign()};
};

TEST_F(RibbonDumpTest, KeyNames) {
  const ordered_json d = Dump();
  EXPECT_THAT(KeysOf(d), ElementsAre("state", "families", "keyboard"));
  EXPECT_THAT(KeysOf(d["keyboard"]), ElementsAre("mode", "focus", "keytips"));
  EXPECT_EQ(d["keyboard"]["mode"], "none");
  EXPECT_TRUE(d["keyboard"]["focus"].is_null());
  // ElementsAre wants the exact list, so a key that is written only in some states, such as
  // "Minimized", must be absent here.
  EXPECT_THAT(KeysOf(d["state"]),
              ElementsAre("TabCount", "CatCount", "ButCount", "CurrentTab", "Theme", "ButtonCenter",
                          "BackColor", "ForeColor", "Width", "Height"));
  EXPECT_THAT(KeysOf(d["families"]["Barra2"][0]),
              ElementsAre("index", "kind", "Left", "Top", "Width", "Height", "Visible", "z", "Tag",
                          "Stretch", "Picture"));
  EXPECT_THAT(
      KeysOf(d["families"]["Tab_caption"][0]),
      ElementsAre("index", "kind", "Left", "Top", "Width", "Height", "Visible", "z", "Caption",
                  "Tag", "ToolTipText", "ForeColor", "BackColor", "BackStyle", "faces", "glyphs"));
}

// "tooltip" is there only while a window shows one: its text, a rich one's description, and
// the box in the form's twips, as the window placed it in its pixels at its scale.
TEST_F(RibbonDumpTest, TooltipWhileOneShows) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    // A new form for each scale, because the body gives a button a description that would
    // otherwise still be there on the second pass.
    Form1 form{BuiltInFormDesign()};
    form.Form_Load();
    ui::HeadlessWindow window(form);
    window.SetScale(scale);
    EXPECT_FALSE(DumpRibbon(form.ZelRibbon1, &window).contains("tooltip"));
    // Looks the element up at each call, since Refresh builds new ones and a kept reference would
    // dangle.
    const auto button = [&]() -> const ui::Element& {
      return *ControlOf(form.ZelRibbon1).GetSurface().Find("ButMouse", 1);
    };
    const ui::Element& hit = button();
    // Twips to window pixels, cut to a whole number. A pixel is 15 twips at scale 1, so 300 twips
    // is pixel 20 at scale 1 and pixel 40 at scale 2.
    const auto pixel = [&](float twips) { return static_cast<int>(twips / 15 * scale); };
    window.MoveTo(pixel(hit.Left() + hit.Width() / 2), pixel(hit.Top() + hit.Height() / 2));
    window.Wait(ui::Tooltip::kDelayMs);
    ASSERT_TRUE(window.GetTooltip().Visible());
    EXPECT_FALSE(DumpRibbon(form.ZelRibbon1).contains("tooltip")) << "no window, no tooltip";
    const ordered_json tip = DumpRibbon(form.ZelRibbon1, &window).at("tooltip");
    EXPECT_THAT(KeysOf(tip), ElementsAre("text", "rect"));
    EXPECT_EQ(tip["text"], hit.ToolTipText());
    const ui::PixelBox r = window.GetTooltip().Rect();
    // The way back from window pixels to the form's twips: 40 pixels at scale 2 are 40 * 15 / 2 =
    // 300. Leaving out the scale would still pass at 1.0, which is why the loop also runs at 2.0.
    const auto twips = [&](int pixels) { return pixels * 15.0 / scale; };
    EXPECT_EQ(tip["rect"],
              ordered_json::array({twips(r.x0), twips(r.y0), twips(r.Width()), twips(r.Height())}));
    EXPECT_GE(tip["rect"][1].get<double>(), form.ZelRibbon1.Height()) << "under the ribbon";

    // The table counts from 0 and the elements from 1: ButID[0] is the button whose hit area is
    // ButMouse(1).
    form.ZelRibbon1.SetButtonToolTipDescription(form.ZelRibbon1.Tables().ButID[0],
                                                "Opens a session");
    form.ZelRibbon1.Refresh();  // builds the elements anew: `hit` is gone
    // Takes the pointer elsewhere first. Otherwise the next move could end on the very pixel it
    // already rests on, and would not be an arrival at the rebuilt button.
    window.MoveTo(0, 0);
    const ui::Element& rebuilt = button();
    window.MoveTo(pixel(rebuilt.Left() + rebuilt.Width() / 2),
                  pixel(rebuilt.Top() + rebuilt.Height() / 2));
    window.Wait(ui::Tooltip::kDelayMs);
    const ordered_json rich = DumpRibbon(form.ZelRibbon1, &window).at("tooltip");
    EXPECT_THAT(KeysOf(rich), ElementsAre("text", "description", "rect"));
    EXPECT_EQ(rich["description"], "Opens a session");
    window.Leave();
    EXPECT_FALSE(DumpRibbon(form.ZelRibbon1, &window).contains("tooltip"));
  }
}

// What each caption was drawn with: the face files by base name in order of first use, and the
// glyphs of all its lines, so that a fallback or a ligature shows without pixels.
struct ShapingCase {
  const char* name;
  std::string caption;
  size_t faces;  // the first always the caption's own face
  // Summed over all the lines of the caption; one glyph may stand for several characters.
  size_t glyphs;
};

void PrintTo(const ShapingCase& c, std::ostream* os) { *os << c.name; }

class RibbonDumpShapingTest : public testing::TestWithParam<ShapingCase> {};

// The caption is set on the element itself and dumped with no Refresh between, since that would
// build the element anew from the ribbon's tables.
TEST_P(RibbonDumpShapingTest, LabelsListTheirFacesAndGlyphCount) {
  Form1 form{BuiltInFormDesign()};
  form.Form_Load();
  ui::Element* element = ControlOf(form.ZelRibbon1).GetSurface().Find("Tab_caption", 0);
  ASSERT_NE(element, nullptr);
  auto& label = static_cast<ui::LabelElement&>(*element);
  label.SetCaption(GetParam().caption);
  const ordered_json dumped = DumpRibbon(form.ZelRibbon1)["families"]["Tab_caption"][0];
  ASSERT_EQ(dumped["faces"].size(), GetParam().faces);
  EXPECT_EQ(dumped["glyphs"], GetParam().glyphs);
  // An empty caption uses no face, so there is no faces[0] to compare.
  if (GetParam().faces == 0) return;
  const std::string own = ui::FontFace::For(label.GetFont()).FilePath();
  EXPECT_EQ(dumped["faces"][0], std::filesystem::path(own).filename().string());
  for (size_t i = 1; i < GetParam().faces; ++i) EXPECT_NE(dumped["faces"][i], dumped["faces"][0]);
}

// The two-line case has five characters but two glyphs, as the line break and the control
// character draw nothing. Lam and alef join into a single glyph. "Abrir " gives six glyphs from
// the label's own face and the two Chinese characters come from a second one, hence 2 faces and 8
// glyphs.
INSTANTIATE_TEST_SUITE_P(Captions, RibbonDumpShapingTest,
                         testing::ValuesIn(std::vector<ShapingCase>{
                             {"Latin", "EMPRESA", 1, 7},
                             {"Empty", "", 0, 0},
                             {"TwoLinesAndAControl", "A\r\nB\x01", 1, 2},
                             {"LamAlefLigature", "\u0644\u0627", 1, 1},
                             {"ChineseFallsBack", "Abrir \u6587\u4EF6", 2, 8},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RibbonDumpTest, StateOfTheLoadedDemo) {
  const ordered_json s = Dump()["state"];
  EXPECT_EQ(s["TabCount"], 1);
  EXPECT_EQ(s["CatCount"], 3);
  EXPECT_EQ(s["ButCount"], 2);
  // The tab's ID, a string, not its position.
  EXPECT_EQ(s["CurrentTab"], "1");
  EXPECT_EQ(s["Theme"], 0);
  EXPECT_EQ(s["ButtonCenter"], false);
  EXPECT_EQ(s["BackColor"], 0x464646);
  EXPECT_EQ(s["ForeColor"], 0xFFFFFF);
  EXPECT_EQ(s["Width"], 9525);
  EXPECT_EQ(s["Height"], 1740);
}

// Every family in creation order, every loaded member, each value as the element holds it.
TEST_F(RibbonDumpTest, ListsEveryLoadedElementWithItsOwnValues) {
  const ZelRibbon& r = form_.ZelRibbon1;
  // Halves and negatives occur in the layout; a dump in pixels would lose them.
  ControlOf(r).GetSurface().Find("Tab_caption", 0)->SetLeft(-12.5f);
  // Taken after SetLeft, as the dump is a copy of the values at that moment. -12.5 is exact in
  // binary, so it can be compared with == below.
  const ordered_json families = Dump()["families"];

  std::vector<std::string> names;
  for (const ui::FamilyBase* f : ControlOf(r).GetSurface().Families()) names.push_back(f->Name());
  EXPECT_EQ(KeysOf(families), names);
  // Pins the number of families; adding or removing one means changing it here.
  ASSERT_EQ(names.size(), 33u);

  size_t elements = 0;
  for (const ui::FamilyBase* f : ControlOf(r).GetSurface().Families()) {
    const ordered_json& members = families[f->Name()];
    ASSERT_EQ(members.size(), f->LoadedIndexes().size()) << f->Name();
    for (const ordered_json& m : members) {
      SCOPED_TRACE(f->Name() + "(" + m["index"].dump() + ")");
      // Found by the index the dump gives, not by the member's place in the array.
      const ui::Element& e = f->At(m["index"].get<int>());
      EXPECT_EQ(m["Left"].get<float>(), e.Left());
      EXPECT_EQ(m["Top"].get<float>(), e.Top());
      EXPECT_EQ(m["Width"].get<float>(), e.Width());
      EXPECT_EQ(m["Height"].get<float>(), e.Height());
      EXPECT_EQ(m["Visible"].get<bool>(), e.Visible());
      EXPECT_EQ(m["kind"], e.Kind() == ui::ElementKind::kLabel ? "label" : "image");
      ++elements;
    }
  }
  // The z-order is a second count of the loaded elements, so one that is in it but in no family
  // would show here.
  EXPECT_EQ(elements, ControlOf(r).GetSurface().ZOrdered().size());

  // Fixed values, where the loop above only compares the dump with the elements' own getters.
  EXPECT_EQ(families["Tab_caption"][0]["Left"], -12.5);
  EXPECT_EQ(families["Barra2"][0]["Top"], -390);
  EXPECT_EQ(families["Barra2"][0]["Width"], 30720);
  EXPECT_EQ(families["Barra2"][0]["Picture"], ordered_json::array({11, 142}));
  EXPECT_EQ(families["ButMouse"][1]["ToolTipText"], "INGRESO");
  EXPECT_EQ(families["ButMouse"][1]["BackStyle"], "transparent");
}

TEST_F(RibbonDumpTest, ZIsTheRankAmongAllLoadedElements) {
  const ordered_json families = Dump()["families"];
  const auto& order = ControlOf(form_.ZelRibbon1).GetSurface().ZOrdered();
  for (size_t rank = 0; rank < order.size(); ++rank) {
    const ui::Element& e = *order[rank];
    // Name and index together identify an element; its rank is its position in ZOrdered(), counted
    // from 0.
    for (const ordered_json& m : families[e.Name()]) {
      if (m["index"] == e.Index()) {
        EXPECT_EQ(m["z"], rank) << e.Name() << "(" << e.Index() << ")";
      }
    }
  }
}

// A caption that is not UTF-8 must not make the dump itself fail.
TEST(RibbonDumpTextTest, InvalidUtf8IsReplacedNotFatal) {
  Form1 form{BuiltInFormDesign()};
  form.Form_Load();
  // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte sequence that the space after it does
  // not complete.
  form.ZelRibbon1.AddTab("\xFF", "Bad \xC3 caption");
  form.ZelRibbon1.Refresh();
  std::string text;
  // dump() with its default error handler throws on invalid UTF-8, so the bad bytes must already
  // be replaced when DumpRibbon returns.
  ASSERT_NO_THROW(text = DumpRibbon(form.ZelRibbon1).dump());
  const ordered_json back = ordered_json::parse(text);
  // Entry 1 is the added tab, after the demo's own. The lone 0xC3 becomes U+FFFD, the bytes EF BF
  // BD, and the space after it is kept.
  EXPECT_EQ(back["families"]["Tab_caption"][1]["Caption"], "Bad \xEF\xBF\xBD caption");
}

TEST(RibbonDumpFileTest, WritesTheDumpAndNamesAPathItCannotWrite) {
  test_support::TempDir dir;
  // No form and nothing loaded: an empty ribbon can be dumped too, with a TabCount of 0.
  ZelRibbon ribbon;
  const std::string path = dir.Path() + "/dump.json";
  WriteRibbonDump(ribbon, path, "form1");
  EXPECT_EQ(ordered_json::parse(test_support::ReadBytes(path))["state"]["TabCount"], 0);

  const std::string bad = dir.Path() + "/no-such-dir/dump.json";
  try {
    WriteRibbonDump(ribbon, bad, "form1");
    // Reached only when the write raised nothing; without it the test would pass in silence.
    ADD_FAILURE() << "no error for " << bad;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), ui::kErrFileIo);
    EXPECT_THAT(e.Description(), ::testing::StartsWith(bad + ": "));
  }
}

}  // namespace
}  // namespace zel::host
