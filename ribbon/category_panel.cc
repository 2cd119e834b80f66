// The category panel: one block per category of the selected tab, widened to its buttons.
#include <array>
#include <initializer_list>

#include "ribbon/attempt.h"
#include "ribbon/zel_ribbon.h"

namespace zel {
namespace {

constexpr float kCapTop = 360;
constexpr float kCaptionTop = 1400;
constexpr float kFirstBlockLeft = 120;
constexpr float kLauncherReach = 15;  // into the right cap
constexpr float kLauncherGap = 60;    // above the right cap's bottom edge
constexpr int16_t kNoButtons = -30;

}  // namespace

void ZelRibbon::BuildCats() {
  RibbonElements& e = elements_;
  const RibbonTables& t = tables_;

  // 1. Template tops, inherited by the blocks loaded below and read by the button rows.
  Attempt([&] { e.Cat_Center_off(0).SetTop(kCapTop); });
  Attempt([&] { e.Cat_Center_on(0).SetTop(kCapTop); });
  Attempt([&] { e.Cat_Left_off(0).SetTop(kCapTop); });
  Attempt([&] { e.Cat_Left_on(0).SetTop(kCapTop); });
  Attempt([&] { e.Cat_Right_off(0).SetTop(kCapTop); });
  Attempt([&] { e.Cat_Right_on(0).SetTop(kCapTop); });
  Attempt([&] { e.CatMouse(0).SetTop(kCapTop); });
  Attempt([&] { e.Cat_Caption(0).SetTop(kCaptionTop); });

  // 2. The categories of the selected tab, in table order (indexes into the table).
  std::array<int16_t, kMaxCats> selected{};
  int n = 0;
  for (int i = 0; i < t.CatCount && i < kMaxCats; ++i) {
    if (!t.CatTab[i].empty() && !t.CurrentTab.empty() && t.CatTab[i] == t.CurrentTab) {
      selected[n++] = static_cast<int16_t>(i);
    }
  }

  // 3. Discard old blocks; one bound, from CatMouse, serves all eleven families.
  const int cat_bound = e.CatMouse.UBound();
  for (int i = 1; i <= cat_bound; ++i) {
    Attempt([&] { e.Cat_Left_off.Unload(i); });
    Attempt([&] { e.Cat_Left_on.Unload(i); });
    Attempt([&] { e.Cat_Right_off.Unload(i); });
    Attempt([&] { e.Cat_Right_on.Unload(i); });
    Attempt([&] { e.Cat_Center_off.Unload(i); });
    Attempt([&] { e.Cat_Center_on.Unload(i); });
    Attempt([&] { e.Cat_Caption.Unload(i); });
    Attempt([&] { e.CatMouse.Unload(i); });
    Attempt([&] { e.Cat_Dlg.Unload(i); });
    Attempt([&] { e.Cat_Dlg_on.Unload(i); });
    Attempt([&] { e.Cat_Dlg_over.Unload(i); });
  }

  // 4. Discard old buttons; one bound, from Button_center, serves all eleven families.
  const int button_bound = e.Button_center.UBound();
  for (int i = 1; i <= button_bound; ++i) {
    Attempt([&] { e.Button_left.Unload(i); });
    Attempt([&] { e.Button_center.Unload(i); });
    Attempt([&] { e.Button_right.Unload(i); });
    Attempt([&] { e.Button_left_over.Unload(i); });
    Attempt([&] { e.Button_center_over.Unload(i); });
    Attempt([&] { e.Button_right_over.Unload(i); });
    Attempt([&] { e.Button_Caption.Unload(i); });
    Attempt([&] { e.Button_Icon.Unload(i); });
    Attempt([&] { e.Glip_on.Unload(i); });
    Attempt([&] { e.Glip_off.Unload(i); });
    Attempt([&] { e.ButMouse.Unload(i); });
  }

  // 5. Hide the templates.
  for (ui::FamilyBase* f : std::initializer_list<ui::FamilyBase*>{
           &e.Button_left, &e.Button_center, &e.Button_right, &e.Button_Caption, &e.Button_Icon,
           &e.ButMouse, &e.Cat_Left_off, &e.Cat_Left_on, &e.Cat_Right_off, &e.Cat_Right_on,
           &e.Cat_Center_off, &e.Cat_Center_on, &e.Cat_Caption, &e.CatMouse, &e.Cat_Dlg,
           &e.Cat_Dlg_on, &e.Cat_Dlg_over}) {
    Attempt([&] { f->At(0).SetVisible(false); });
  }

  // 6. Blocks, left to right; block k uses index k of every category family.
  for (int k = 0; k <= n - 1; ++k) {
    const std::string& id = t.CatID[selected[k]];
    const std::string& caption = t.CatCaption[selected[k]];
    const bool flag = t.CatDlgButton[selected[k]];
    auto& LeftCap = e.Cat_Left_off;
    auto& Centre = e.Cat_Center_off;
    auto& RightCap = e.Cat_Right_off;
    auto& Caption = e.Cat_Caption;
    auto& Hit = e.CatMouse;
    auto& Dlg = e.Cat_Dlg;

    if (k != 0) {
      Attempt([&] { e.Cat_Left_off.Load(k); });
      Attempt([&] { e.Cat_Left_on.Load(k); });
      Attempt([&] { e.Cat_Right_off.Load(k); });
      Attempt([&] { e.Cat_Right_on.Load(k); });
      Attempt([&] { e.Cat_Center_off.Load(k); });
      Attempt([&] { e.Cat_Center_on.Load(k); });
      Attempt([&] { e.Cat_Caption.Load(k); });
      Attempt([&] { e.CatMouse.Load(k); });
      Attempt([&] { e.Cat_Dlg.Load(k); });
      Attempt([&] { e.Cat_Dlg_on.Load(k); });
      Attempt([&] { e.Cat_Dlg_over.Load(k); });
      Attempt([&] { LeftCap(k).SetLeft(e.Cat_Right_off(k - 1).Left() + RightCap(k).Width()); });
    } else {
      Attempt([&] { LeftCap(k).SetLeft(kFirstBlockLeft); });
    }
    Attempt([&] { Hit(k).SetLeft(LeftCap(k).Left()); });
    Attempt([&] { Caption(k).SetCaption(caption); });
    Attempt([&] { Caption(k).SetTag(id); });
    Attempt([&] { Centre(k).SetLeft(LeftCap(k).Left() + LeftCap(k).Width()); });

    // Blocks whose centre lies beyond what a 16-bit position can carry get no buttons.
    int16_t w = kNoButtons;
    Attempt([&] {
      const int16_t left = RoundToInt16(Centre(k).Left());
      w = BuildButtons(id, left, static_cast<int16_t>(k));
    });

    if (flag) {
      Attempt([&] { Centre(k).SetWidth(Caption(k).Width() + Dlg(k).Width()); });
    } else {
      Attempt([&] { Centre(k).SetWidth(Caption(k).Width()); });
    }
    Attempt([&] {
      if (Centre(k).Width() < w) {
        Attempt([&] { Centre(k).SetWidth(w); });
        Attempt([&] {
          Caption(k).SetLeft(Centre(k).Left() + (Centre(k).Width() - Caption(k).Width()) / 2);
        });
      } else {
        Attempt([&] { Caption(k).SetLeft(Centre(k).Left()); });
      }
    });
    Attempt([&] { RightCap(k).SetLeft(Centre(k).Left() + Centre(k).Width()); });
    Attempt([&] { e.Cat_Center_on(k).SetWidth(Centre(k).Width()); });
    Attempt([&] { e.Cat_Center_on(k).SetLeft(Centre(k).Left()); });
    Attempt([&] { e.Cat_Left_on(k).SetLeft(LeftCap(k).Left()); });
    Attempt([&] { e.Cat_Right_on(k).SetLeft(RightCap(k).Left()); });
    Attempt([&] { Hit(k).SetWidth(LeftCap(k).Width() + RightCap(k).Width() + Centre(k).Width()); });
    Attempt([&] { Caption(k).SetVisible(true); });
    Attempt([&] { Centre(k).SetVisible(true); });
    Attempt([&] { LeftCap(k).SetVisible(true); });
    Attempt([&] { RightCap(k).SetVisible(true); });
    Attempt([&] { Hit(k).SetVisible(true); });
    Attempt([&] { Centre(k).ZOrder(0); });
    Attempt([&] { LeftCap(k).ZOrder(0); });
    Attempt([&] { RightCap(k).ZOrder(0); });
    Attempt([&] { e.Cat_Center_on(k).ZOrder(0); });
    Attempt([&] { e.Cat_Left_on(k).ZOrder(0); });
    Attempt([&] { e.Cat_Right_on(k).ZOrder(0); });
    Attempt([&] { Caption(k).ZOrder(0); });
    Attempt([&] { Hit(k).ZOrder(0); });
    // The launcher is placed for every block, shown only for those that have one.
    Attempt([&] { Dlg(k).SetLeft(RightCap(k).Left() - Dlg(k).Width() + kLauncherReach); });
    Attempt([&] {
      Dlg(k).SetTop(RightCap(k).Top() + RightCap(k).Height() - (Dlg(k).Height() + kLauncherGap));
    });
    Attempt([&] { e.Cat_Dlg_on(k).SetLeft(Dlg(k).Left()); });
    Attempt([&] { e.Cat_Dlg_over(k).SetLeft(Dlg(k).Left()); });
    Attempt([&] { e.Cat_Dlg_on(k).SetTop(Dlg(k).Top()); });
    Attempt([&] { e.Cat_Dlg_over(k).SetTop(Dlg(k).Top()); });
    Attempt([&] { e.Cat_Dlg_on(k).SetVisible(false); });
    Attempt([&] { e.Cat_Dlg_over(k).SetVisible(false); });
    if (flag) Attempt([&] { Dlg(k).SetVisible(true); });
    Attempt([&] { Dlg(k).ZOrder(0); });
    Attempt([&] { e.Cat_Dlg_on(k).ZOrder(0); });
    Attempt([&] { e.Cat_Dlg_over(k).ZOrder(0); });
  }

  // 7. Let pending painting and input run once. A handler run here may rebuild the panel in
  //    a nested call, so nothing above is relied on afterwards.
  Attempt([&] { GetSurface().DoEvents(); });

  // 8. Final button pass over what exists now: frames hidden, then every button element in
  //    front of the category pieces, each hit area on top of its button.
  for (int i = 0; i <= e.ButMouse.UBound(); ++i) {
    for (ui::ImageFamily* f : std::initializer_list<ui::ImageFamily*>{
             &e.Button_left, &e.Button_right, &e.Button_center, &e.Button_left_over,
             &e.Button_right_over, &e.Button_center_over}) {
      Attempt([&] { (*f)(i).SetVisible(false); });
      Attempt([&] { (*f)(i).ZOrder(0); });
    }
    Attempt([&] { e.Button_Icon(i).ZOrder(0); });
    Attempt([&] { e.Button_Caption(i).ZOrder(0); });
    Attempt([&] { e.Glip_off(i).ZOrder(0); });
    Attempt([&] { e.Glip_on(i).ZOrder(0); });
    Attempt([&] { e.ButMouse(i).ZOrder(0); });
  }
}

}  // namespace zel
