// Element behaviour the layout code relies on: picture sizing, label auto-size and the
// repaint areas a change leaves behind.
#include "ui/core/element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"
#include "ui/pictures/picture.h"
#include "ui/text/text.h"

namespace zel::ui {
namespace {

// Checks how an element's size and its surface's repaint list follow from property changes. A
// picture sizes an unstretched image at 15 units per pixel, and a caption or font change sizes an
// auto-sized label through the surface's text measurer. Most label tests put a fixed table in
// place of that measurer, so their expected sizes don't depend on installed fonts. The repaint
// tests clear the recorded areas after setup, then look at what one change adds.
PicturePtr SolidPicture(int w, int h) {
  return std::make_shared<Picture>(w, h, std::vector<uint32_t>(w * h, 0xFF0000FF));
}

// --- picture size rule

struct PictureCase {
  const char* name;
  bool stretch;
  PicturePtr first;   // assigned first (may be empty)
  PicturePtr second;  // then this one, when `assign_second`
  // Needed because an empty second picture is itself a case: with true it clears the picture, with
  // false no second assignment is made.
  bool assign_second;
  float width;
  float height;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PictureSizeTest : public testing::TestWithParam<PictureCase> {};

// Every row starts at 615 by 495, so a size that should not change can be told from one set by a
// picture. Stretch is set first because the assignment of the picture is what applies the size
// rule.
TEST_P(PictureSizeTest, FollowsStretchAndPicture) {
  const PictureCase& c = GetParam();
  Surface surface;
  ImageFamily icons(surface, "Button_Icon");
  ImageElement& icon = icons(0);
  icon.SetWidth(615);
  icon.SetHeight(495);
  icon.SetStretch(c.stretch);
  icon.SetPicture(c.first);
  if (c.assign_second) icon.SetPicture(c.second);
  EXPECT_FLOAT_EQ(icon.Width(), c.width);
  EXPECT_FLOAT_EQ(icon.Height(), c.height);
  EXPECT_EQ(icon.Picture(), c.assign_second ? c.second : c.first);
}

// A 32 by 24 picture gives 32 * 15 = 480 by 24 * 15 = 360, and the 5 by 4 one after it gives 75 by
// 60. An empty picture never sizes anything: the image keeps 615 by 495 if it had none before, or
// 480 by 360 if one is cleared.
INSTANTIATE_TEST_SUITE_P(
    Images, PictureSizeTest,
    testing::ValuesIn(std::vector<PictureCase>{
        {"PlainTakesPicturePixelsTimes15", false, SolidPicture(32, 24), {}, false, 480, 360},
        {"PlainOnePixel", false, SolidPicture(1, 1), {}, false, 15, 15},
        {"PlainSecondPictureResizesAgain", false, SolidPicture(32, 24), SolidPicture(5, 4), true,
         75, 60},
        {"StretchedKeepsItsSize", true, SolidPicture(32, 24), {}, false, 615, 495},
        {"NoIconKeepsTemplateSize", false, nullptr, {}, false, 615, 495},
        {"ClearingPictureKeepsLastSize", false, SolidPicture(32, 24), nullptr, true, 480, 360},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// --- auto-size

// Reproduces exact caption sizes: each (point size, text) has a fixed extent.
class TableMeasurer : public TextMeasurer {
 public:
  explicit TableMeasurer(std::map<std::pair<float, std::string>, TextExtent> table)
      : table_(std::move(table)) {}
  // The lookup compares the point size exactly, which works because 9.75 and 6.75 have exact float
  // values. A pair that is not in the table fails the test but lets it go on with a zero extent,
  // so a label measured in the wrong font is reported here.
  TextExtent Measure(const Font& font, std::string_view utf8) override {
    auto it = table_.find({font.size, std::string(utf8)});
    if (it == table_.end()) {
      ADD_FAILURE() << "unexpected measurement of \"" << utf8 << "\" at " << font.size;
      return {};
    }
    return it->second;
  }

 private:
  std::map<std::pair<float, std::string>, TextExtent> table_;
};

class AutoSizeTest : public testing::Test {
 protected:
  AutoSizeTest()
      : measurer_({{{9.75f, "EMPRESA"}, {1065, 240}},
                   {{9.75f, "Aba 01"}, {690, 240}},
                   {{6.75f, "EMPRESA"}, {705, 165}},
                   {{9.75f, ""}, {0, 240}}}) {
    surface_.SetMeasurer(&measurer_);
    label_.SetLeft(840);
    label_.SetTop(180);
    label_.SetWidth(100);
    label_.SetHeight(50);
    label_.SetFont(Font{"Verdana", 9.75f, false});
  }

  // Members are built in this order and destroyed in reverse. The surface must exist before the
  // family that registers with it, label_ refers into captions_, and the measurer outlives the
  // surface that holds its address.
  TableMeasurer measurer_;
  Surface surface_;
  LabelFamily captions_{surface_, "Tab_caption"};
  LabelElement& label_ = captions_(0);
};

TEST_F(AutoSizeTest, CaptionOfAutoSizedLabelResizesKeepingPosition) {
  label_.SetAutoSize(true);
  label_.SetCaption("EMPRESA");
  EXPECT_FLOAT_EQ(label_.Width(), 1065);
  EXPECT_FLOAT_EQ(label_.Height(), 240);
  EXPECT_FLOAT_EQ(label_.Left(), 840);
  EXPECT_FLOAT_EQ(label_.Top(), 180);
  // An empty caption still has the height of one line, so the label shrinks to zero width and
  // stays 240 high.
  label_.SetCaption("");
  EXPECT_FLOAT_EQ(label_.Width(), 0);
  EXPECT_FLOAT_EQ(label_.Height(), 240);
}

// AutoSize is not touched here, so this also shows that a label starts with it off.
TEST_F(AutoSizeTest, FixedLabelKeepsItsSize) {
  label_.SetCaption("EMPRESA");
  EXPECT_FLOAT_EQ(label_.Width(), 100);
  EXPECT_FLOAT_EQ(label_.Height(), 50);
}

// Design-time geometry survives turning AutoSize on; the next caption, even an unchanged one,
// fits the label.
TEST_F(AutoSizeTest, TurningAutoSizeOnWaitsForTheNextCaption) {
  label_.SetCaption("Aba 01");
  label_.SetAutoSize(true);
  EXPECT_FLOAT_EQ(label_.Width(), 100);
  // SetCaption must not return early on equal text, since this call alone takes the width from 100
  // to 690.
  label_.SetCaption("Aba 01");
  EXPECT_FLOAT_EQ(label_.Width(), 690);
}

TEST_F(AutoSizeTest, FontChangeRefitsInTheNewFont) {
  label_.SetAutoSize(true);
  label_.SetCaption("EMPRESA");
  // The caption stays the same; SetFont itself measures it again and takes the label from 1065 by
  // 240 to 705 by 165.
  label_.SetFont(Font{"Verdana", 6.75f, false});
  EXPECT_FLOAT_EQ(label_.Width(), 705);
  EXPECT_FLOAT_EQ(label_.Height(), 165);
}

// Without a measurer of its own the surface measures with the system fonts.
TEST(AutoSizeSystemTest, MeasuresWithTheSystemMeasurerInTheLabelsFont) {
  Surface surface;
  LabelFamily captions(surface, "Button_Caption");
  LabelElement& label = captions(0);
  const Font font{"Verdana", 6.75f, false};
  label.SetFont(font);
  label.SetAutoSize(true);

  label.SetCaption("Arquivo");
  // The expected size comes from the same measurer the surface falls back on, because the real
  // numbers depend on the fonts installed.
  const TextExtent one = SystemTextMeasurer().Measure(font, "Arquivo");
  EXPECT_GT(one.width, 0);
  EXPECT_FLOAT_EQ(label.Width(), one.width);
  EXPECT_FLOAT_EQ(label.Height(), one.height);

  // CR LF starts a second line: as wide as the widest line, twice as high.
  label.SetCaption("Abrir\r\nArquivo");
  EXPECT_FLOAT_EQ(label.Width(),
                  std::max(one.width, SystemTextMeasurer().Measure(font, "Abrir").width));
  EXPECT_FLOAT_EQ(label.Height(), 2 * one.height);
}

// --- repaint areas

class DirtyAreaTest : public testing::Test {
 protected:
  DirtyAreaTest() {
    surface_.SetSize(9000, 1740);
    ImageElement& image = images_(0);
    image.SetLeft(150);
    image.SetTop(300);
    image.SetWidth(450);
    image.SetHeight(150);
    // Placing the image has already recorded areas, so they are dropped before a test starts.
    surface_.ClearDirty();
  }

  Surface surface_;
  ImageFamily images_{surface_, "Tab_center"};
};

TEST_F(DirtyAreaTest, MovingAVisibleElementRecordsOldAndNewBounds) {
  images_(0).SetLeft(1500);
  ASSERT_FALSE(surface_.NeedsFullRepaint());
  // The old place has to be repainted to erase the image and the new one to draw it. They stay two
  // separate areas, old first.
  const std::vector<Bounds> expected{{150, 300, 450, 150}, {1500, 300, 450, 150}};
  EXPECT_EQ(surface_.DirtyAreas(), expected);
}

TEST_F(DirtyAreaTest, ChangingAHiddenElementRecordsNothing) {
  ImageElement& image = images_(0);
  image.SetVisible(false);
  // Hiding a visible element may itself record an area, so the list is cleared after it and not
  // before.
  surface_.ClearDirty();
  image.SetLeft(1500);
  image.SetWidth(30);
  // With stretch on, the 4 by 4 picture leaves the width at 30; otherwise it would make the image
  // 60 by 60 and change the area expected below.
  image.SetStretch(true);
  image.SetPicture(SolidPicture(4, 4));
  image.ZOrder(0);
  EXPECT_TRUE(surface_.DirtyAreas().empty());
  EXPECT_FALSE(surface_.NeedsFullRepaint());
  // Showing it again repaints where it now is.
  image.SetVisible(true);
  const std::vector<Bounds> expected{{1500, 300, 30, 150}};
  EXPECT_EQ(surface_.DirtyAreas(), expected);
}

}  // namespace
}  // namespace zel::ui
