// Collapsing to fit: after every build of the panel and every change of the control's width,
// the blocks put aside before are put back, and then, from the last block back, blocks give
// way to a large button each until the rest fit. A collapsed block's own elements are moved
// out of the control (kParkedDrop), where the panel's routines go on running on them for the
// block's popup.
#include <algorithm>
#include <vector>

#include "ribbon/build/attempt.h"
#include "ribbon/collapse/block_families.h"
#include "ribbon/collapse/collapse_state.h"
#include "ribbon/ribbon_impl.h"

namespace zel {
namespace {

// As the panel's large buttons lie in their blocks.
constexpr float kButtonTopBelowCaps = 60;
constexpr float kFixedIconTop = 90;

// Moves every element of block k, and of the buttons built in it, down by `drop`.
void MoveBlock(RibbonElements& e, const std::vector<int>& buttons, int k, float drop) {
  for (ui::FamilyBase* family : CategoryFamilies(e)) {
    if (ui::Element* el = family->Find(k)) el->SetTop(el->Top() + drop);
  }
  for (ui::FamilyBase* family : ButtonFamilies(e)) {
    for (int b : buttons) {
      if (ui::Element* el = family->Find(b)) el->SetTop(el->Top() + drop);
    }
  }
}

ui::Element& Loaded(ui::FamilyBase& family, int index) {
  if (!family.IsLoaded(index)) family.Load(index);
  return family.At(index);
}

template <class T>
T& LoadedAs(ui::ElementFamily<T>& family, int index) {
  return static_cast<T&>(Loaded(family, index));
}

// The large button's parts at their places in a block whose left edge is `left`; returns the
// block's width.
struct ButtonPlan {
  float left = 0;
  float top = 0;  // the block's caps
  const std::string* caption = nullptr;
  ui::PicturePtr picture;
  std::string category;
};

float LayOut(const RibbonElements& e, CollapsedButtons& c, int p, const ButtonPlan& plan) {
  ui::ImageElement& icon = LoadedAs(c.icon, p);
  icon.CopyFrom(e.Button_Icon(0));
  icon.SetPicture(plan.picture);
  ui::LabelElement& caption = LoadedAs(c.caption, p);
  caption.CopyFrom(e.Button_Caption(0));
  caption.SetCaption(*plan.caption);
  ui::ImageElement& mark = LoadedAs(c.mark, p);
  mark.CopyFrom(e.Glip_off(0));
  ui::LabelElement& hit = LoadedAs(c.hit, p);
  hit.CopyFrom(e.ButMouse(0));

  const float content = std::max(icon.Width(), caption.Width());
  const float cap = e.Button_right(0).Width();
  const float button = 2 * cap + content;
  const float block_cap = e.Cat_Left_off(0).Width();
  const float hit_left = plan.left + block_cap;
  const float button_top = plan.top + kButtonTopBelowCaps;

  ui::ImageElement* frame[] = {&LoadedAs(c.left, p), &LoadedAs(c.center, p), &LoadedAs(c.right, p)};
  frame[0]->CopyFrom(e.Cat_Left_off(0));
  frame[1]->CopyFrom(e.Cat_Center_off(0));
  frame[2]->CopyFrom(e.Cat_Right_off(0));
  frame[0]->SetLeft(plan.left);
  frame[1]->SetLeft(hit_left);
  frame[1]->SetWidth(button);
  frame[2]->SetLeft(hit_left + button);
  ui::ImageElement* over[] = {&LoadedAs(c.left_over, p), &LoadedAs(c.center_over, p),
                              &LoadedAs(c.right_over, p)};
  over[0]->CopyFrom(e.Button_left_over(0));
  over[1]->CopyFrom(e.Button_center_over(0));
  over[2]->CopyFrom(e.Button_right_over(0));
  over[0]->SetLeft(hit_left);
  over[1]->SetLeft(hit_left + cap);
  over[1]->SetWidth(content);
  over[2]->SetLeft(hit_left + cap + content);
  for (ui::ImageElement* piece : frame) piece->SetTop(plan.top);
  for (ui::ImageElement* piece : over) piece->SetTop(button_top);

  const float centre = hit_left + cap + content / 2;
  icon.SetTop(button_top + kFixedIconTop);
  icon.SetLeft(centre - icon.Width() / 2);
  caption.SetTop(icon.Top() + icon.Height());
  caption.SetLeft(centre - caption.Width() / 2);
  mark.SetTop(caption.Top() + caption.Height() + (caption.Height() - mark.Height()) / 2);
  mark.SetLeft(centre - mark.Width() / 2);
  hit.SetLeft(hit_left);
  hit.SetTop(button_top);
  hit.SetWidth(button);
  hit.SetCaption("");
  hit.SetTag(plan.category);
  hit.SetToolTipText(*plan.caption);

  for (ui::FamilyBase* family : c.All()) {
    ui::Element& el = family->At(p);
    el.SetVisible(family != &c.left_over && family != &c.center_over && family != &c.right_over);
    el.ZOrder(0);
  }
  return block_cap + button + e.Cat_Right_off(0).Width();
}

}  // namespace

void ZelRibbon::Impl::ExpandCollapsed() {
  if (!collapse_) return;
  CloseGroups();
  for (const CollapsedBlock& b : collapse_->collapsed) {
    std::vector<int> buttons;
    for (int k = 0; k <= elements_.ButMouse.UBound(); ++k) {
      if (ButtonBlock(k) == b.block) buttons.push_back(k);
    }
    MoveBlock(elements_, buttons, b.block, -kParkedDrop);
  }
  collapse_->collapsed.clear();
  collapse_->lit = -1;
  if (CollapsedButtons* c = collapse_->buttons.get()) {
    for (ui::FamilyBase* family : c->All()) {
      for (int p : family->LoadedIndexes()) {
        if (p == 0) {
          family->At(0).SetVisible(false);
        } else {
          family->Unload(p);
        }
      }
    }
  }
}

void ZelRibbon::Impl::CollapseToFit() {
  if (!collapse_) return;
  const SwallowedInto swallowed(GetSurface().Errors());
  Attempt([&] { ExpandCollapsed(); });
  if (!collapse_->on) return;
  RibbonElements& e = elements_;
  std::vector<int> blocks;
  for (int k = 0; k <= e.CatMouse.UBound(); ++k) {
    if (BlockShown(k)) blocks.push_back(k);
  }
  if (blocks.empty()) return;
  auto right_of = [&](int k) { return e.Cat_Right_off(k).Left() + e.Cat_Right_off(k).Width(); };
  if (right_of(blocks.back()) <= Width()) return;
  CollapsedButtons& c = *collapse_->buttons;

  // Each block's large button, laid out at 0 for its width; placed once the count is known.
  const float top = e.Cat_Left_off(blocks.front()).Top();
  const float first_left = e.Cat_Left_off(blocks.front()).Left();
  std::vector<ButtonPlan> plans(blocks.size());
  std::vector<float> widths(blocks.size());
  std::vector<std::vector<int>> buttons(blocks.size());
  for (size_t i = 0; i < blocks.size(); ++i) {
    for (int k = 0; k <= e.ButMouse.UBound(); ++k) {
      if (ButtonBlock(k) == blocks[i]) buttons[i].push_back(k);
    }
    const int entry = BlockEntry(blocks[i]);
    ButtonPlan& plan = plans[i];
    plan.top = top;
    plan.category = tables_.CatID[entry];
    plan.caption = &tables_.CatCaption[entry];
    const auto set = collapse_->pictures.find(plan.category);
    if (set != collapse_->pictures.end()) {
      plan.picture = set->second;
    } else if (!buttons[i].empty()) {
      plan.picture = e.Button_Icon(buttons[i].front()).Picture();
    }
  }
  // From the last block back, until what is left ends inside the width.
  size_t first = blocks.size();
  float collapsed_width = 0;
  while (first > 0) {
    --first;
    widths[first] = LayOut(e, c, 0, plans[first]);
    collapsed_width += widths[first];
    const float kept = first == 0 ? first_left : right_of(blocks[first - 1]);
    if (kept + collapsed_width <= Width()) break;
  }
  float left = first == 0 ? first_left : right_of(blocks[first - 1]);
  for (size_t i = first; i < blocks.size(); ++i) {
    const int p = static_cast<int>(i - first);
    plans[i].left = left;
    left += LayOut(e, c, p, plans[i]);
    MoveBlock(e, buttons[i], blocks[i], kParkedDrop);
    collapse_->collapsed.push_back({blocks[i], plans[i].category, *plans[i].caption});
  }
}

void ZelRibbon::Impl::HoverCollapsed(int position) {
  if (!collapse_ || !collapse_->buttons || collapse_->lit == position) return;
  CollapsedButtons& c = *collapse_->buttons;
  auto show = [&](int p, bool lit) {
    for (ui::ImageFamily* piece : {&c.left_over, &c.center_over, &c.right_over}) {
      if (ui::Element* el = piece->Find(p)) el->SetVisible(lit);
    }
  };
  if (collapse_->lit >= 0) show(collapse_->lit, false);
  if (position >= 0) show(position, true);
  collapse_->lit = position;
}

}  // namespace zel
