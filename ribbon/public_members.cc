// The public class: each member hands its call to the implementation, so the installed header
// names nothing of what the control is made of.
#include "ribbon/ribbon_impl.h"
#include "zelribbon/zel_ribbon.h"

namespace zel {

// The implementation gets this object as its owner_ and raises the host's events, such as
// ButtonClick and SizeChanged, through it.
ZelRibbon::ZelRibbon() : impl_(std::make_unique<Impl>(*this)) {}
// Defaulted here, where ribbon_impl.h is included: destroying the unique_ptr needs the complete
// Impl, which users of the public header do not have.
ZelRibbon::~ZelRibbon() = default;

// A menu stays with the panel it was opened from.
void ZelRibbon::Refresh() {
  // Has to come before the rebuild of the tabs and blocks. Impl::Refresh does not close menus
  // itself, so a caller inside the implementation gets a rebuild without this step.
  impl_->CloseMenus();
  impl_->Refresh();
}
void ZelRibbon::AddTab(std::string_view zID, std::string_view zCaption) {
  impl_->AddTab(zID, zCaption);
}
void ZelRibbon::AddCat(std::string_view zID, std::string_view zTab, std::string_view zCaption,
                       bool zDlgButton) {
  impl_->AddCat(zID, zTab, zCaption, zDlgButton);
}
void ZelRibbon::AddButton(std::string_view zID, std::string_view zSubCat, std::string_view zCaption,
                          int16_t zPicture, bool zMore, std::string_view zToolTip) {
  impl_->AddButton(zID, zSubCat, zCaption, zPicture, zMore, zToolTip);
}
int16_t ZelRibbon::Theme() const { return impl_->Theme_; }
// After a value outside the known themes, Theme() returns kThemeBlack and not the number passed
// in.
void ZelRibbon::SetTheme(int16_t New_Theme) { impl_->SetTheme(New_Theme); }
ui::Variant ZelRibbon::ButtonCenter() const { return ui::Variant(impl_->ButtonCenter_); }
// Takes a Variant and converts it with ToBool; the getter wraps the stored bool again, so the host
// reads back a boolean whatever type it passed.
void ZelRibbon::SetButtonCenter(const ui::Variant& New_BC) { impl_->SetButtonCenter(New_BC); }
ui::PicturePtr ZelRibbon::LoadBackground() const { return impl_->LoadBackground(); }
// Applies the height rule alone. UserControl_Resize also runs CollapseToFit afterwards, so a
// change of width has to go through that one.
void ZelRibbon::Resize() { impl_->ApplyHeightRule(); }
// The pointer itself is kept, not a copy of the list, so the list must live until another one or
// null is set. The budget check runs before the pointer is stored, and picture counts read the
// list again later.
void ZelRibbon::SetImageList(const ui::ImageList* zImageList) { impl_->SetImageList(zImageList); }
ui::Color ZelRibbon::BackColor() const { return impl_->BackColor(); }
ui::Color ZelRibbon::ForeColor() const { return impl_->ForeColor(); }

void ZelRibbon::UserControl_InitProperties() { impl_->UserControl_InitProperties(); }
void ZelRibbon::UserControl_ReadProperties(const ui::PropertyBag& saved) {
  impl_->UserControl_ReadProperties(saved);
}
void ZelRibbon::UserControl_WriteProperties(ui::PropertyBag& saved) const {
  impl_->UserControl_WriteProperties(saved);
}
void ZelRibbon::UserControl_Resize() { impl_->UserControl_Resize(); }

// Tables, Elements and CurrentTab return references into the implementation: they follow later
// changes and end with the ribbon. A caller that needs the old value across a call such as
// SelectTab copies it first.
const RibbonTables& ZelRibbon::Tables() const { return impl_->tables_; }
const RibbonElementsView& ZelRibbon::Elements() const { return impl_->views_; }
const std::string& ZelRibbon::CurrentTab() const { return impl_->tables_.CurrentTab; }
ui::Color ZelRibbon::TabTextColor() const { return impl_->tab_colors_.tab_text; }
ui::Color ZelRibbon::ActiveTabTextColor() const { return impl_->tab_colors_.active_tab_text; }
float ZelRibbon::Left() const { return impl_->Left(); }
float ZelRibbon::Top() const { return impl_->Top(); }
float ZelRibbon::Width() const { return impl_->Width(); }
float ZelRibbon::Height() const { return impl_->Height(); }
bool ZelRibbon::IsPropertyChanged(std::string_view key) const {
  // Keys are the names given to PropertyChanged, such as "Theme" or "ButtonCenter"; a name that
  // was never marked gives false.
  return impl_->changed_.count(std::string(key)) != 0;
}

ui::AccessibleNode ZelRibbon::AccessibleTree(std::string_view name) const {
  return impl_->AccessibleTree(name);
}
bool ZelRibbon::DoAccessibleAction(std::string_view node_id, std::string_view action) {
  return impl_->DoAccessibleAction(node_id, action);
}
void ZelRibbon::SetAccessibleListener(ui::AccessibleListener* listener, std::string_view name) {
  impl_->SetAccessibleListener(listener, name);
}

void ZelRibbon::SetButtonEnabled(std::string_view id, bool enabled) {
  impl_->SetButtonEnabled(id, enabled);
}
bool ZelRibbon::ButtonEnabled(std::string_view id) const { return impl_->ButtonEnabled(id); }
void ZelRibbon::SetCatLauncherEnabled(std::string_view id, bool enabled) {
  impl_->SetCatLauncherEnabled(id, enabled);
}
bool ZelRibbon::CatLauncherEnabled(std::string_view id) const {
  return impl_->CatLauncherEnabled(id);
}
void ZelRibbon::SetButtonChecked(std::string_view id, bool checked) {
  impl_->SetButtonChecked(id, checked);
}
bool ZelRibbon::ButtonChecked(std::string_view id) const { return impl_->ButtonChecked(id); }
void ZelRibbon::SetButtonSplit(std::string_view id, bool split) {
  impl_->SetButtonSplit(id, split);
}
bool ZelRibbon::ButtonSplit(std::string_view id) const { return impl_->ButtonSplit(id); }
void ZelRibbon::SetTabVisible(std::string_view id, bool visible) {
  impl_->SetTabVisible(id, visible);
}
bool ZelRibbon::TabVisible(std::string_view id) const { return impl_->TabVisible(id); }
void ZelRibbon::SelectTab(std::string_view id) { impl_->SelectTab(id); }
void ZelRibbon::SetButtonCaption(std::string_view id, std::string_view caption) {
  impl_->SetButtonCaption(id, caption);
}
void ZelRibbon::SetButtonPicture(std::string_view id, int16_t picture) {
  impl_->SetButtonPicture(id, picture);
}
// Takes the picture itself, where the overload above takes a number. It is passed by value and
// moved on, so a caller that hands over a temporary pays for no extra copy.
void ZelRibbon::SetButtonPicture(std::string_view id, ui::PicturePtr picture) {
  impl_->SetButtonPicture(id, std::move(picture));
}
void ZelRibbon::SetButtonToolTip(std::string_view id, std::string_view tooltip) {
  impl_->SetButtonToolTip(id, tooltip);
}
void ZelRibbon::SetButtonToolTipDescription(std::string_view id, std::string_view description) {
  impl_->SetButtonToolTipDescription(id, description);
}
void ZelRibbon::SetButtonMenu(std::string_view id, std::vector<MenuItem> items) {
  impl_->SetButtonMenu(id, std::move(items));
}
// Returns the items by value: editing the result leaves the button's menu as it is until the list
// is passed to SetButtonMenu.
std::vector<MenuItem> ZelRibbon::ButtonMenu(std::string_view id) const {
  return impl_->ButtonMenu(id);
}

void ZelRibbon::SetRightToLeft(bool right_to_left) { impl_->SetRightToLeft(right_to_left); }
bool ZelRibbon::RightToLeft() const { return impl_->RightToLeft(); }
void ZelRibbon::AddTabGroup(std::string_view zID, std::string_view zCaption, ui::Color zColor) {
  impl_->AddTabGroup(zID, zCaption, zColor);
}
void ZelRibbon::SetTabGroup(std::string_view tab_id, std::string_view group_id) {
  impl_->SetTabGroup(tab_id, group_id);
}
void ZelRibbon::SetTabGroupVisible(std::string_view group_id, bool visible) {
  impl_->SetTabGroupVisible(group_id, visible);
}
std::vector<TabGroupInfo> ZelRibbon::TabGroups() const { return impl_->TabGroups(); }
void ZelRibbon::SetCollapseGroupsToFit(bool collapse) { impl_->SetCollapseGroupsToFit(collapse); }
bool ZelRibbon::CollapseGroupsToFit() const { return impl_->CollapseGroupsToFit(); }
void ZelRibbon::SetCatPicture(std::string_view id, ui::PicturePtr picture) {
  impl_->SetCatPicture(id, std::move(picture));
}
void ZelRibbon::SetMinimized(bool minimized) {
  // Set before the call because Impl::SetMinimized returns early when the state is already the one
  // asked for, and because it can run the host's SizeChanged handler. Either way the request is
  // already on record.
  impl_->minimizing_asked_ = true;
  // Closes an open panel popup and applies the new height. SizeChanged is raised only if the
  // height really differs, so a second SetMinimized(true) in a row raises nothing.
  impl_->SetMinimized(minimized);
}
bool ZelRibbon::Minimized() const { return impl_->minimized_; }
void ZelRibbon::SetTabDoubleClickMinimizes(bool allow) {
  impl_->minimizing_asked_ = true;
  // Changes only how later tab clicks are read; a ribbon that is minimised now stays so. When
  // allowed, two clicks on one tab 400 ms apart toggle the state and two 600 ms apart do not. A
  // toggle forgets the tab, so a quick third click counts as a first one.
  impl_->tab_double_click_minimizes_ = allow;
}
bool ZelRibbon::TabDoubleClickMinimizes() const { return impl_->tab_double_click_minimizes_; }

// An open panel popup sends its keys to the same Impl::KeyDown and KeyUp, so the keyboard state is
// one and the same whether the host or the popup receives the key.
void ZelRibbon::KeyDown(Key key, KeyModifiers modifiers) { impl_->KeyDown(key, modifiers); }
void ZelRibbon::KeyUp(Key key, KeyModifiers modifiers) { impl_->KeyUp(key, modifiers); }
void ZelRibbon::SetTabKeyTip(std::string_view id, std::string_view keys) {
  impl_->SetTabKeyTip(id, keys);
}
void ZelRibbon::SetButtonKeyTip(std::string_view id, std::string_view keys) {
  impl_->SetButtonKeyTip(id, keys);
}
void ZelRibbon::SetCatKeyTip(std::string_view id, std::string_view keys) {
  impl_->SetCatKeyTip(id, keys);
}
KeyboardMode ZelRibbon::KeyMode() const { return impl_->keyboard_.mode; }
std::optional<KeyItem> ZelRibbon::KeyboardFocus() const { return impl_->KeyboardFocus(); }
std::vector<ShownKeyTip> ZelRibbon::ShownKeyTips() const { return impl_->ShownKeyTips(); }
// The ribbon lost the keyboard: its menus go with it.
void ZelRibbon::LeaveKeyboard() {
  // Menus close first, so the keyboard state is left only after they have been dealt with.
  impl_->CloseMenus();
  impl_->LeaveKeyboardForHost();
}

// ---- Colour scheme
void ZelRibbon::SetColorScheme(ColorScheme scheme) { impl_->SetColorScheme(scheme); }
// Carries the Get prefix, unlike the other getters, because a member called ColorScheme would hide
// the type of that name inside the class.
ColorScheme ZelRibbon::GetColorScheme() const { return impl_->color_scheme_; }

}  // namespace zel
