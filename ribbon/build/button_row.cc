// One category block's buttons: a row of large buttons, icon over caption over drop-down mark.
#include <array>
#include <string>

#include "ribbon/build/attempt.h"
#include "ribbon/family_groups.h"
#include "ribbon/ribbon_impl.h"

namespace zel {
namespace {

constexpr float kButtonTopBelowCaps = 60;
constexpr float kButtonGap = 30;
constexpr float kFixedIconTop = 90;
// What a size or position that cannot be read counts as in the layout.
constexpr float kUnreadable = 0;
// The row width when it does not fit 16 bits.
constexpr int16_t kRowTooWide = 0;

// The buttons of one category, as indexes into the table (which nothing changes meanwhile),
// in table order.
struct ButtonSelection {
  std::array<int16_t, kMaxButtons> entries{};
  int count = 0;
};

ButtonSelection SelectButtons(const RibbonTables& t, const std::string& cat_id) {
  ButtonSelection s;
  for (int i = 0; i < t.ButCount && i < kMaxButtons; ++i) {
    if (t.ButSubCat[i] == cat_id) s.entries[s.count++] = static_cast<int16_t>(i);
  }
  return s;
}

// Loads button k and writes the tags the design gives it: its ID on the hit area, its block's
// index on the hover frame. The block is kept beside, once its tag is written.
void CreateButton(const RibbonElements& e, const ButtonGroups& g, ItemMap& items, int k,
                  const std::string& id, int16_t block) {
  g.all.Load(k);
  Attempt([&] { e.ButMouse(k).SetTag(id); });
  Attempt([&] {
    e.Button_center(k).SetTag(std::to_string(block));
    if (k < static_cast<int>(items.button_block.size())) items.button_block[k] = block;
  });
}

// The hit area and both frames at the button's top, the row position and the frames' lefts.
void PlaceButtonFrame(const RibbonElements& e, const ButtonGroups& g, int k, bool first,
                      int16_t row_left) {
  auto& Hit = e.ButMouse;
  Attempt([&] { Hit(k).SetTop(e.Cat_Left_off(0).Top() + kButtonTopBelowCaps); });
  g.frames.Each(k, [&](ui::Element& piece) { piece.SetTop(Hit(k).Top()); });
  if (first) {
    Attempt([&] { Hit(k).SetLeft(row_left); });
  } else {
    Attempt([&] { Hit(k).SetLeft(Hit(k - 1).Left() + Hit(k - 1).Width() + kButtonGap); });
  }
  Attempt([&] { e.Button_left(k).SetLeft(Hit(k).Left()); });
  Attempt([&] { e.Button_left_over(k).SetLeft(e.Button_left(k).Left()); });
  Attempt([&] { e.Button_center(k).SetLeft(e.Button_left(k).Left() + e.Button_left(k).Width()); });
  Attempt([&] { e.Button_center_over(k).SetLeft(e.Button_center(k).Left()); });
}

// Icon, caption and mark stacked top to bottom; centred in the frame's height when asked,
// with room left for the mark when the button has one.
void StackButtonContent(const RibbonElements& e, int k, bool centred, bool mark) {
  auto& Icon = e.Button_Icon;
  auto& Caption = e.Button_Caption;
  const float top = AttemptOr(kUnreadable, [&] { return e.Button_center(k).Top(); });
  const float frame = AttemptOr(kUnreadable, [&] { return e.Button_center(k).Height(); });
  const float icon = AttemptOr(kUnreadable, [&] { return Icon(k).Height(); });
  const float caption = AttemptOr(kUnreadable, [&] { return Caption(k).Height(); });
  if (centred) {
    const float gap = frame - (icon + caption);
    if (mark) {
      Attempt([&] { Icon(k).SetTop(top + (gap - caption / 2) / 2); });
    } else {
      Attempt([&] { Icon(k).SetTop(top + gap / 2); });
    }
  } else {
    Attempt([&] { Icon(k).SetTop(top + kFixedIconTop); });
  }
  Attempt([&] { Caption(k).SetTop(Icon(k).Top() + Icon(k).Height()); });
  // Centred in a band one caption-height tall under the caption.
  Attempt([&] {
    e.Glip_off(k).SetTop(Caption(k).Top() + Caption(k).Height() +
                         (Caption(k).Height() - e.Glip_off(k).Height()) / 2);
  });
  Attempt([&] { e.Glip_on(k).SetTop(e.Glip_off(k).Top()); });
}

// The wider of icon and caption starts at the frame centre's left edge, the other is centred
// on it; returns the wider one's width.
float CentreOnWider(const ui::FamilyBase& wider, const ui::FamilyBase& narrower,
                    const ui::ImageFamily& centre, int k) {
  Attempt([&] { wider.At(k).SetLeft(centre(k).Left()); });
  Attempt([&] {
    narrower.At(k).SetLeft(wider.At(k).Left() + (wider.At(k).Width() - narrower.At(k).Width()) / 2);
  });
  return AttemptOr(kUnreadable, [&] { return wider.At(k).Width(); });
}

// Icon and caption centred on each other, the mark centred under the caption; returns the
// content's width. A tie goes to the icon.
float CentreButtonContent(const RibbonElements& e, int k) {
  auto& Icon = e.Button_Icon;
  auto& Caption = e.Button_Caption;
  const float content = AttemptOr(kUnreadable, [&] {
    return Caption(k).Width() > Icon(k).Width() ? CentreOnWider(Caption, Icon, e.Button_center, k)
                                                : CentreOnWider(Icon, Caption, e.Button_center, k);
  });
  Attempt([&] {
    e.Glip_off(k).SetLeft(Caption(k).Left() + (Caption(k).Width() - e.Glip_on(k).Width()) / 2);
  });
  Attempt([&] { e.Glip_on(k).SetLeft(e.Glip_off(k).Left()); });
  return content;
}

// The frames' centres as wide as the content, the right caps after them, the hit area over
// the whole button.
void SizeButtonFrame(const RibbonElements& e, int k, float content) {
  Attempt([&] { e.Button_center(k).SetWidth(content); });
  Attempt([&] { e.Button_center_over(k).SetWidth(e.Button_center(k).Width()); });
  Attempt(
      [&] { e.Button_right(k).SetLeft(e.Button_center(k).Left() + e.Button_center(k).Width()); });
  Attempt([&] { e.Button_right_over(k).SetLeft(e.Button_right(k).Left()); });
  // The caps are equally wide in every theme, so twice the right one covers both.
  Attempt(
      [&] { e.ButMouse(k).SetWidth(2 * e.Button_right(k).Width() + e.Button_center(k).Width()); });
}

// At rest a button shows its icon, its caption and, when it has one, its mark.
void ShowButton(const RibbonElements& e, ItemMap& items, int k, const std::string& tooltip,
                const std::string& description, bool mark) {
  const bool kept = k < static_cast<int>(items.button_shown.size());
  Attempt([&] {
    e.ButMouse(k).SetToolTipText(tooltip);
    e.ButMouse(k).SetToolTipDescription(description);
  });
  Attempt([&] { e.Button_Icon(k).SetVisible(true); });
  Attempt([&] { e.Button_Caption(k).SetVisible(true); });
  Attempt([&] {
    e.ButMouse(k).SetVisible(true);
    if (kept) items.button_shown[k] = true;
  });
  if (mark) {
    Attempt([&] {
      e.Glip_off(k).SetVisible(true);
      if (kept) items.mark_shown[k] = true;
    });
    Attempt([&] { e.Glip_off(k).ZOrder(0); });
    Attempt([&] { e.Glip_on(k).ZOrder(0); });
  }
}

}  // namespace

int16_t ZelRibbon::Impl::BuildButtons(const std::string& zCatID, int16_t zLeft, int16_t zCatIndex) {
  const ButtonSelection matches = SelectButtons(tables_, zCatID);
  // New buttons follow the highest index used so far in this build.
  const int base = AttemptOr(0, [&] { return elements_.ButMouse.UBound() + 1; });
  float row = 0;
  for (int j = 0; j <= matches.count - 1; ++j) {
    const int k = base + j;
    BuildButton(k, matches.entries[j], k == base, zLeft, zCatIndex);
    row = AttemptOr(row, [&] { return row + elements_.ButMouse(k).Width() + kButtonGap; });
  }
  return AttemptOr(kRowTooWide,
                   [&] { return RoundToInt16(static_cast<double>(row) - kButtonGap); });
}

// Button k shows table entry `entry`.
void ZelRibbon::Impl::BuildButton(int k, int entry, bool first, int16_t row_left, int16_t block) {
  const RibbonElements& e = elements_;
  const RibbonTables& t = tables_;
  CreateButton(e, groups_.button, items_, k, t.ButID[entry], block);
  if (k < static_cast<int>(items_.button_entry.size())) {
    items_.button_entry[k] = static_cast<int16_t>(entry);
  }
  PlaceButtonFrame(e, groups_.button, k, first, row_left);
  Attempt([&] { e.Button_Caption(k).SetCaption(t.ButCaption[entry]); });
  Attempt([&] { e.Button_Icon(k).SetPicture(t.ButPicture[entry]); });
  StackButtonContent(e, k, ButtonCenter_, t.ButMore[entry]);
  const float content = CentreButtonContent(e, k);
  SizeButtonFrame(e, k, content);
  ShowButton(e, items_, k, t.ButToolTip[entry], t.ButToolTipDescription[entry], t.ButMore[entry]);
}

}  // namespace zel
