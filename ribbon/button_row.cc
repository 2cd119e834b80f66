// One category block's buttons: a row of large buttons, icon over caption over drop-down mark.
#include <array>
#include <initializer_list>
#include <string>

#include "ribbon/attempt.h"
#include "ribbon/zel_ribbon.h"

namespace zel {
namespace {

// Added to the top of category cap 0: BuildCats sets that to 360, so rows start at 420.
constexpr float kButtonTopBelowCaps = 60;
constexpr float kButtonGap = 30;
constexpr float kFixedIconTop = 90;

}  // namespace

// Returns the row's width without a trailing gap, which BuildCats compares with the block's centre
// width. BuildCats must have set the cap tops and unloaded the previous buttons first. With no
// match the result is 0 - 30 = -30, too small to widen a block.
int16_t ZelRibbon::BuildButtons(const std::string& zCatID, int16_t zLeft, int16_t zCatIndex) {
  RibbonElements& e = elements_;
  const RibbonTables& t = tables_;
  int16_t result = 0;

  // 1. Selection, in table order (indexes into the table, which nothing changes meanwhile).
  std::array<int16_t, kMaxButtons> matches{};
  int n = 0;
  // The kMaxButtons bound also keeps the writes to matches in range, since n never exceeds i.
  for (int i = 0; i < t.ButCount && i < kMaxButtons; ++i) {
    if (t.ButSubCat[i] == zCatID) matches[n++] = static_cast<int16_t>(i);
  }

  // 2. New buttons follow the highest index used so far in this build.
  int base = 0;
  // Index 0 is the template that BuildCats keeps, so with nothing else loaded the first button
  // gets index 1.
  Attempt([&] { base = e.ButMouse.UBound() + 1; });
  float x = 0;
  const std::string cat_index = std::to_string(zCatIndex);

  for (int j = 0; j <= n - 1; ++j) {
    const int k = base + j;
    const int b = matches[j];
    auto& Caption = e.Button_Caption;
    auto& Icon = e.Button_Icon;
    auto& Hit = e.ButMouse;

    for (ui::FamilyBase* f : std::initializer_list<ui::FamilyBase*>{
             &e.Button_left, &e.Button_center, &e.Button_right, &e.Button_left_over,
             &e.Button_center_over, &e.Button_right_over, &e.Button_Caption, &e.Button_Icon,
             &e.Glip_on, &e.Glip_off, &e.ButMouse}) {
      // One Attempt per family, so a family that fails to load does not keep the others from
      // loading.
      Attempt([&] { f->Load(k); });
    }
    Attempt([&] { Hit(k).SetTag(t.ButID[b]); });
    Attempt([&] { e.Button_center(k).SetTag(cat_index); });

    Attempt([&] { Hit(k).SetTop(e.Cat_Left_off(0).Top() + kButtonTopBelowCaps); });
    for (ui::ImageFamily* f : std::initializer_list<ui::ImageFamily*>{
             &e.Button_left, &e.Button_center, &e.Button_right, &e.Button_left_over,
             &e.Button_center_over, &e.Button_right_over}) {
      Attempt([&] { (*f)(k).SetTop(Hit(k).Top()); });
    }

    // Later buttons chain off the hit area before them, so its width must be final before the next
    // pass. A button at 200 that is 500 wide puts its neighbour at 200 + 500 + 30 = 730.
    if (k == base) {
      Attempt([&] { Hit(k).SetLeft(zLeft); });
    } else {
      Attempt([&] { Hit(k).SetLeft(Hit(k - 1).Left() + Hit(k - 1).Width() + kButtonGap); });
    }
    Attempt([&] { e.Button_left(k).SetLeft(Hit(k).Left()); });
    Attempt([&] { e.Button_left_over(k).SetLeft(e.Button_left(k).Left()); });
    Attempt(
        [&] { e.Button_center(k).SetLeft(e.Button_left(k).Left() + e.Button_left(k).Width()); });
    Attempt([&] { e.Button_center_over(k).SetLeft(e.Button_center(k).Left()); });

    // Caption and picture go in before the sizes are read, so the layout below measures the button
    // with its own content.
    Attempt([&] { Caption(k).SetCaption(t.ButCaption[b]); });
    Attempt([&] { Icon(k).SetPicture(t.ButPicture[b]); });

    // A size that cannot be read stays 0 and the layout carries on with it.
    float top = 0, hc = 0, hi = 0, ht = 0;
    Attempt([&] { top = e.Button_center(k).Top(); });
    Attempt([&] { hc = e.Button_center(k).Height(); });
    Attempt([&] { hi = Icon(k).Height(); });
    Attempt([&] { ht = Caption(k).Height(); });
    if (ButtonCenter_) {
      // Spare height in the frame. With frame 900, icon 480 and caption 200 the gap is 220: the
      // icon starts 110 down without a mark, or (220 - 100) / 2 = 60 down with one, half a caption
      // height being held back for the mark.
      const float gap = hc - (hi + ht);
      if (t.ButMore[b]) {
        Attempt([&] { Icon(k).SetTop(top + (gap - ht / 2) / 2); });
      } else {
        Attempt([&] { Icon(k).SetTop(top + gap / 2); });
      }
    } else {
      Attempt([&] { Icon(k).SetTop(top + kFixedIconTop); });
    }
    Attempt([&] { Caption(k).SetTop(Icon(k).Top() + Icon(k).Height()); });
    Attempt([&] {
      e.Glip_off(k).SetTop(Caption(k).Top() + Caption(k).Height() +
                           (Caption(k).Height() - e.Glip_off(k).Height()) / 2);
    });
    Attempt([&] { e.Glip_on(k).SetTop(e.Glip_off(k).Top()); });

    float content = 0;
    // The outer Attempt covers the width comparison: if that fails, neither piece is moved and
    // content stays 0. The inner ones let the width be recorded even when a move fails. With
    // caption 600 and icon 480, the caption starts at the centre's left edge, the icon 60 further
    // right, and content is 600.
    Attempt([&] {
      if (Caption(k).Width() > Icon(k).Width()) {
        Attempt([&] { Caption(k).SetLeft(e.Button_center(k).Left()); });
        Attempt([&] {
          Icon(k).SetLeft(Caption(k).Left() + (Caption(k).Width() - Icon(k).Width()) / 2);
        });
        Attempt([&] { content = Caption(k).Width(); });
      } else {
        Attempt([&] { Icon(k).SetLeft(e.Button_center(k).Left()); });
        Attempt([&] {
          Caption(k).SetLeft(Icon(k).Left() + (Icon(k).Width() - Caption(k).Width()) / 2);
        });
        Attempt([&] { content = Icon(k).Width(); });
      }
    });
    Attempt([&] {
      e.Glip_off(k).SetLeft(Caption(k).Left() + (Caption(k).Width() - e.Glip_on(k).Width()) / 2);
    });
    Attempt([&] { e.Glip_on(k).SetLeft(e.Glip_off(k).Left()); });
    // The centre's width has to be set before the right cap and the hit area, which are both
    // computed from it.
    Attempt([&] { e.Button_center(k).SetWidth(content); });
    Attempt([&] { e.Button_center_over(k).SetWidth(e.Button_center(k).Width()); });
    Attempt(
        [&] { e.Button_right(k).SetLeft(e.Button_center(k).Left() + e.Button_center(k).Width()); });
    Attempt([&] { e.Button_right_over(k).SetLeft(e.Button_right(k).Left()); });
    // The caps are equally wide in every theme, so twice the right one covers both.
    Attempt([&] { Hit(k).SetWidth(2 * e.Button_right(k).Width() + e.Button_center(k).Width()); });
    Attempt([&] { Hit(k).SetToolTipText(t.ButToolTip[b]); });
    // The frame pieces are not shown here; BuildCats hides them all again in its last pass.
    Attempt([&] { Icon(k).SetVisible(true); });
    Attempt([&] { Caption(k).SetVisible(true); });
    Attempt([&] { Hit(k).SetVisible(true); });
    if (t.ButMore[b]) {
      Attempt([&] { e.Glip_off(k).SetVisible(true); });
      Attempt([&] { e.Glip_off(k).ZOrder(0); });
      Attempt([&] { e.Glip_on(k).ZOrder(0); });
    }
    // Adds a gap after every button, the last included; the final subtraction removes that one.
    // Widths 500 and 400 give 530 + 430 = 960, then 930.
    Attempt([&] { x = x + Hit(k).Width() + kButtonGap; });
  }

  // A row wider than 16 bits can carry gives 0.
  Attempt([&] { result = RoundToInt16(static_cast<double>(x) - kButtonGap); });
  return result;
}

}  // namespace zel
