/*
 * Applies one operation to the same index of several families, so that the pieces making up a tab,
 * a category or a button are loaded, shown, moved and raised together. RibbonGroups builds the
 * lists for the three kinds of item from the ribbon's families, and the FamilyGroup methods run
 * over whichever list they are called on. The lists hold pointers, so the RibbonElements must
 * outlive the groups and stay in place.
 */
#include "ribbon/family_groups.h"

#include "ui/core/element.h"

namespace zel {

// Each family's call has its own Attempt, rather than one around the whole loop.
void FamilyGroup::Load(int k) const {
  for (ui::FamilyBase* family : families_) Attempt([&] { family->Load(k); });
}

// Both ends are included, and a `last` below `first` unloads nothing. All the pieces of one index
// go before the next index is touched.
void FamilyGroup::UnloadRange(int first, int last) const {
  for (int i = first; i <= last; ++i) {
    for (ui::FamilyBase* family : families_) Attempt([&] { family->Unload(i); });
  }
}

void FamilyGroup::SetVisible(int k, bool visible) const {
  Each(k, [&](ui::Element& e) { e.SetVisible(visible); });
}

void FamilyGroup::SetTop(int k, float top) const {
  Each(k, [&](ui::Element& e) { e.SetTop(top); });
}

void FamilyGroup::BringToFront(int k) const {
  Each(k, [](ui::Element& e) { e.ZOrder(0); });
}

// Hiding and raising are attempted separately for each family. List order matters: every raise
// goes above the one before, so with `launcher_stacking` Cat_Dlg_over ends on top.
void FamilyGroup::HideAndBringToFront(int k) const {
  for (ui::FamilyBase* family : families_) {
    Attempt([&] { family->At(k).SetVisible(false); });
    Attempt([&] { family->At(k).ZOrder(0); });
  }
}

// The same suffix means different things by kind: for tabs the `_over` families are the hover look
// and the plain ones the selected look, while for buttons the plain ones are the hover frame and
// `_over` the pressed one. In the stacking lists the order counts, and those with a mouse label
// end with it so that it lies above the pictures and text. `strip_top` and `cap_top` leave out the
// captions, so a SetTop on them does not move the text.
RibbonGroups::RibbonGroups(RibbonElements& e)
    : tab{
          .all = {&e.Tab_caption, &e.Tab_left, &e.Tab_center, &e.Tab_right, &e.Tab_left_over,
                  &e.Tab_center_over, &e.Tab_right_over, &e.TabMouse},
          .strip_top = {&e.Tab_center, &e.Tab_left, &e.Tab_right, &e.Tab_center_over,
                        &e.Tab_left_over, &e.Tab_right_over, &e.TabMouse},
          .selected_look = {&e.Tab_center, &e.Tab_left, &e.Tab_right},
          .hover_look = {&e.Tab_center_over, &e.Tab_left_over, &e.Tab_right_over},
          .stacking = {&e.Tab_center, &e.Tab_left, &e.Tab_right, &e.Tab_center_over,
                       &e.Tab_left_over, &e.Tab_right_over, &e.Tab_caption, &e.TabMouse},
      },
      category{
          .all = {&e.Cat_Left_off, &e.Cat_Left_on, &e.Cat_Right_off, &e.Cat_Right_on,
                  &e.Cat_Center_off, &e.Cat_Center_on, &e.Cat_Caption, &e.CatMouse, &e.Cat_Dlg,
                  &e.Cat_Dlg_on, &e.Cat_Dlg_over},
          .cap_top = {&e.Cat_Center_off, &e.Cat_Center_on, &e.Cat_Left_off, &e.Cat_Left_on,
                      &e.Cat_Right_off, &e.Cat_Right_on, &e.CatMouse},
          .shown = {&e.Cat_Caption, &e.Cat_Center_off, &e.Cat_Left_off, &e.Cat_Right_off,
                    &e.CatMouse},
          .stacking = {&e.Cat_Center_off, &e.Cat_Left_off, &e.Cat_Right_off, &e.Cat_Center_on,
                       &e.Cat_Left_on, &e.Cat_Right_on, &e.Cat_Caption, &e.CatMouse},
          .lit_frame = {&e.Cat_Center_on, &e.Cat_Left_on, &e.Cat_Right_on},
          .launcher_lit = {&e.Cat_Dlg_on, &e.Cat_Dlg_over},
          .launcher_stacking = {&e.Cat_Dlg, &e.Cat_Dlg_on, &e.Cat_Dlg_over},
      },
      button{
          .all = {&e.Button_left, &e.Button_center, &e.Button_right, &e.Button_left_over,
                  &e.Button_center_over, &e.Button_right_over, &e.Button_Caption, &e.Button_Icon,
                  &e.Glip_on, &e.Glip_off, &e.ButMouse},
          .frames = {&e.Button_left, &e.Button_center, &e.Button_right, &e.Button_left_over,
                     &e.Button_center_over, &e.Button_right_over},
          .hidden_before_build = {&e.Button_left, &e.Button_center, &e.Button_right,
                                  &e.Button_Caption, &e.Button_Icon, &e.ButMouse},
          .frame_stacking = {&e.Button_left, &e.Button_right, &e.Button_center,
                             &e.Button_left_over, &e.Button_right_over, &e.Button_center_over},
          .content_stacking = {&e.Button_Icon, &e.Button_Caption, &e.Glip_off, &e.Glip_on,
                               &e.ButMouse},
          .hover_frame = {&e.Button_left, &e.Button_center, &e.Button_right},
          .pressed_frame = {&e.Button_left_over, &e.Button_center_over, &e.Button_right_over},
      } {}

}  // namespace zel
