// What a ZelRibbon is made of: its element families and their groups, its tables, the states
// it keeps between calls, and every routine the public members, the element handlers and the
// keys run. The public members forward here. Not installed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ribbon/elements.h"
#include "ribbon/family_groups.h"
#include "ribbon/items/item_states.h"
#include "ribbon/keyboard/keyboard.h"
#include "ribbon/scheme/scheme_dressing.h"
#include "ribbon/tab_groups/tab_groups.h"
#include "ribbon/tables.h"
#include "skins/resource_picture.h"
#include "skins/theme.h"
#include "ui/accessibility/accessible.h"
#include "ui/core/overlay_mark.h"
#include "ui/core/popup.h"
#include "ui/core/surface.h"
#include "zelribbon/tab_group.h"
#include "zelribbon/zel_ribbon.h"

namespace zel {

class RibbonControl;
struct MenuLook;
struct CollapseState;
class PanelPopup;

// The listener of the accessibility tree and the tree it was last told.
struct AccessibleWatch {
  ui::AccessibleListener* listener = nullptr;
  std::string name;
  ui::AccessibleNode told;
};

// Hidden even in the shared library, whose exports are the public class's members alone.
struct [[gnu::visibility("hidden")]] ZelRibbon::Impl {
  explicit Impl(ZelRibbon & owner);
  ~Impl();

  static Impl& Of(ZelRibbon & ribbon) { return *ribbon.impl_; }
  static const Impl& Of(const ZelRibbon& ribbon) { return *ribbon.impl_; }

  // ---- The public members' bodies, under their own names ------------------------------

  void Refresh();
  void AddTab(std::string_view zID, std::string_view zCaption);
  void AddCat(std::string_view zID, std::string_view zTab, std::string_view zCaption,
              bool zDlgButton);
  void AddButton(std::string_view zID, std::string_view zSubCat, std::string_view zCaption,
                 int16_t zPicture, bool zMore, std::string_view zToolTip);
  void SetTheme(int16_t New_Theme);
  void SetButtonCenter(const ui::Variant& New_BC);
  ui::PicturePtr LoadBackground() const;
  ui::Color BackColor() const;
  ui::Color ForeColor() const;
  void UserControl_InitProperties();
  void UserControl_ReadProperties(const ui::PropertyBag& saved);
  void UserControl_WriteProperties(ui::PropertyBag & saved) const;
  void UserControl_Resize();
  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;

  ui::AccessibleNode AccessibleTree(std::string_view name) const;
  bool DoAccessibleAction(std::string_view node_id, std::string_view action);
  void SetAccessibleListener(ui::AccessibleListener * listener, std::string_view name);

  void SetButtonEnabled(std::string_view id, bool enabled);
  bool ButtonEnabled(std::string_view id) const;
  void SetCatLauncherEnabled(std::string_view id, bool enabled);
  bool CatLauncherEnabled(std::string_view id) const;
  void SetButtonChecked(std::string_view id, bool checked);
  bool ButtonChecked(std::string_view id) const;
  void SetButtonSplit(std::string_view id, bool split);
  bool ButtonSplit(std::string_view id) const;
  void SetTabVisible(std::string_view id, bool visible);
  bool TabVisible(std::string_view id) const;
  void SelectTab(std::string_view id);
  void SetButtonCaption(std::string_view id, std::string_view caption);
  void SetButtonPicture(std::string_view id, int16_t picture);
  void SetButtonPicture(std::string_view id, ui::PicturePtr picture);
  void SetButtonToolTip(std::string_view id, std::string_view tooltip);
  void SetButtonToolTipDescription(std::string_view id, std::string_view description);
  void SetButtonMenu(std::string_view id, std::vector<MenuItem> items);
  std::vector<MenuItem> ButtonMenu(std::string_view id) const;

  // ---- Right to left (ribbon/right_to_left/) ------------------------------------------

  void SetRightToLeft(bool right_to_left);
  bool RightToLeft() const;
  // The arrow that moves the same way through the reading order as `key` does left to right.
  ui::Key ReadingKey(ui::Key key) const;
  // Where a menu `menu_width` wide opening from `anchor` is placed from.
  ui::Bounds MenuAnchor(const ui::Bounds& anchor, float menu_width) const;

  // ---- Picture budget -----------------------------------------------------------------

  void SetImageList(const ui::ImageList* list);
  void SetPictureBudget(int64_t bytes);
  // The pictures the ribbon holds with `list` as its image list, some more than once.
  std::vector<ui::PicturePtr> HeldPictures(const ui::ImageList* list) const;
  ui::PictureRoom PictureRoom() const;

  void KeyDown(Key key, KeyModifiers modifiers);
  void KeyUp(Key key, KeyModifiers modifiers);
  void SetTabKeyTip(std::string_view id, std::string_view keys);
  void SetButtonKeyTip(std::string_view id, std::string_view keys);
  void SetCatKeyTip(std::string_view id, std::string_view keys);
  std::optional<KeyItem> KeyboardFocus() const;
  std::vector<ShownKeyTip> ShownKeyTips() const;

  // ---- Creation -----------------------------------------------------------------------

  void UserControl_Initialize();
  void ConnectHandlers();
  void PropertyChanged(const char* key) { changed_.insert(key); }
  void ApplyHeightRule();
  void ApplyTheme(int16_t theme);

  // ---- Colour scheme (ribbon/scheme/) -------------------------------------------------

  void SetColorScheme(ColorScheme scheme);

  // ---- Tab strip and selection --------------------------------------------------------

  void BuildTabs();
  void ShowTab(int i, bool selected);
  void TabMouse_Click(int Index);
  void SelectTabAt(int Index);

  // ---- Category panel and its buttons -------------------------------------------------

  void BuildCats();
  void BuildBlock(int k, int entry);
  int16_t BuildButtons(const std::string& zCatID, int16_t zLeft, int16_t zCatIndex);
  void BuildButton(int k, int entry, bool first, int16_t row_left, int16_t block);

  // ---- Hover --------------------------------------------------------------------------

  void HoverTab(int index);
  void HoverCat(int index);
  void HoverButton(int index);
  void ClearAllHover();
  void ButMouse_MouseMove(int index);
  void CatDlgOn_MouseMove(int index);

  // ---- Press and clicks: what the pointer, the keyboard and accessibility all run -------

  // `drop_down`: the press is on the lower part of a split button.
  void ButMouse_MouseDown(int index, bool drop_down = false);
  void ButMouse_MouseUp(int index);
  void ButMouse_Click(int index);
  void CatDlgOver_Click(int index);
  // A whole click on button k (its lower part when `drop_down`) as the pointer gives one:
  // pressed, released, clicked.
  void ClickButton(int k, bool drop_down);

  // ---- Drop-down menus (ribbon/menus/) -----------------------------------------------

  // Whether a whole click on button k opens its menu (it has one and the mark, and no split).
  bool ClickOpensMenu(int k) const;
  // Raises ButtonDropDown for button k, then opens its menu under it if it (still) has one.
  void DropDown(int k);
  void OpenMenu(const std::string& button, const ui::Bounds& anchor);
  void CloseMenus();
  MenuLook CurrentMenuLook() const;
  void AddAccessibleMenus(ui::AccessibleNode & bar) const;
  // "click" on an open menu's item chooses it.
  bool DoMenuAction(std::string_view node_id, std::string_view action);
  static constexpr std::string_view kMenuPrefix = "menu:";

  // ---- Groups that collapse to fit (ribbon/collapse/) --------------------------------

  void SetCollapseGroupsToFit(bool on);
  bool CollapseGroupsToFit() const;
  void SetCatPicture(std::string_view id, ui::PicturePtr picture);
  // Puts back the blocks the last layout collapsed, then, when collapsing is on, collapses
  // the selected tab's blocks from the last one back until the rest fit the control's width.
  void CollapseToFit();
  void ExpandCollapsed();
  // Lights the collapsed button at `position` (-1: none).
  void HoverCollapsed(int position);
  void OpenGroup(int position);
  void CloseGroups();
  // Block k's node made a collapsed group's push button, when it is collapsed.
  void CollapseAccessibleBlock(int k, ui::AccessibleNode& block) const;
  // "click" on a collapsed group opens its popup.
  bool DoCollapsedAction(std::string_view node_id, std::string_view action);
  static constexpr std::string_view kCollapsedPrefix = "group/";
  // The keyboard's items while groups are collapsed: a collapsed block's items give way to
  // its group, and while a group the keys opened is open, its items are the only ones.
  void FitItemsToCollapse(std::vector<KeyItem> & items) const;
  void OpenGroupFromKeys(int position);
  // After the keys activated an item of the group they opened, the group closes.
  void CloseGroupReachedByKeys();

  // ---- The minimised ribbon and blocks of the panel in a popup (ribbon/minimized/) ------

  void SetMinimized(bool minimized);
  // The control's height by the height rule: the tab strip's alone while minimised.
  float RuleHeight() const;
  float PanelBottom() const;
  // After a tab's click: a double-click toggles when the host allows it; minimised, the
  // selected tab's panel opens under the strip.
  void AfterTabClick(int index);
  void OpenMinimizedPanel(int tab);
  // The panel's area across `blocks`, from under the tab strip to the panel's bottom edge.
  ui::Bounds PanelArea(const std::vector<int>& blocks) const;
  void OpenBlocksPopup(ui::PopupKind kind, const std::string& owner, const std::vector<int>& blocks,
                       const ui::Bounds& anchor);
  void OpenPanelPopup(ui::PopupKind kind, const std::string& owner, const ui::Bounds& area,
                      const ui::Bounds& anchor);
  // A button's or a launcher's click closes the popup it was shown in.
  void ClosePanelPopups();
  const PanelPopup* OpenPanel() const;
  // Minimised, the panel is in the accessibility tree only while its popup is open.
  bool PanelInTree() const;
  std::vector<ui::PopupItem> PanelItems() const;
  static constexpr float kTabStripHeight = 360;

  // ---- Item states, by element index ---------------------------------------------------

  int ButtonEntry(int k) const;
  int BlockEntry(int k) const;
  // The block button k was built in, or ItemMap::kNone.
  int ButtonBlock(int k) const;
  // What the builds showed, by element index; false for an index never built.
  bool TabShown(int i) const;
  bool ButtonShown(int k) const;
  bool MarkShown(int k) const;
  bool BlockShown(int k) const;
  bool LauncherShown(int k) const;
  // The IDs of the entries button k and block k show ("" for none built there).
  const std::string& ButtonID(int k) const;
  const std::string& BlockID(int k) const;
  bool ButtonUsable(int k) const;
  bool LauncherUsable(int k) const;
  bool ButtonIsSplit(int k) const;
  bool InDropDownPart(int k, float y) const;
  PixelRect ButtonRect(int k) const;
  void RaiseDropDown(int k);
  void ApplyButtonLook(int k);
  void ApplyLauncherLook(int k);
  void ApplyItemLooks();
  void RestPressedFrame(int k);
  void ApplySplitLook(int k);
  void RestyleButtons(const std::vector<int>& entries);
  void RestyleLaunchers(const std::vector<int>& entries);
  void ItemsChanged();
  std::vector<int> ButtonEntries(std::string_view id) const;
  std::vector<int> CategoryEntries(std::string_view id) const;
  std::vector<int> TabEntries(std::string_view id) const;
  // Tabs hidden by the host.
  void SettleCurrentTab();
  void PlaceHiddenTab(int i);

  // ---- Contextual tab groups (ribbon/tab_groups/) -----------------------------------

  void AddTabGroup(std::string_view zID, std::string_view zCaption, ui::Color zColor);
  void SetTabGroup(std::string_view tab_id, std::string_view group_id);
  void SetTabGroupVisible(std::string_view group_id, bool visible);
  std::vector<TabGroupInfo> TabGroups() const;
  // The group tab entry i belongs to, or null.
  const ContextualGroup* GroupOfTab(int i) const;
  // Hidden by the host, or with its group.
  bool TabEntryHidden(int i) const;
  // After a strip build: the groups' tints, lines and headers over the tabs just placed.
  void ShowTabGroups();

  // ---- Accessibility ------------------------------------------------------------------

  ui::AccessibleNode AccessiblePanel() const;
  void AddAccessibleButtons(int block, ui::AccessibleNode& group) const;
  void AddAccessibleLauncher(int block, ui::AccessibleNode& group) const;
  ui::AccessibleBounds AccessibleBoundsOf(const ui::Element& e) const;
  // Tells the listener, if any, what the routine just run changed in the tree.
  void NotifyAccessible();

  // ---- Keyboard access ----------------------------------------------------------------

  const KeyLevels& Levels() const;
  std::vector<KeyItem> ReadTabItems() const;
  std::vector<KeyItem> ReadPanelItems() const;
  std::vector<KeyItem> ReadingOrder(std::vector<KeyItem> items) const;
  // Adds the items whose host keys gave way to a default to `fell_back`, by description.
  std::vector<std::string> AssignLevel(const std::vector<KeyItem>& items,
                                       std::set<std::string>& fell_back) const;
  void RecordFallenBack(const std::set<std::string>& before, const std::set<std::string>& now)
      const;
  const std::vector<KeyItem>& LevelItems(bool panel) const;
  const std::vector<std::string>& LevelKeyTips(bool panel) const;
  void ToggleKeyboard();
  void LeaveKeyboard();
  // ZelRibbon::LeaveKeyboard: what Escapes until no mode is left would do.
  void LeaveKeyboardForHost();
  void BackOut();
  void FocusSelectedTab();
  void FocusOn(const KeyItem& item);
  void MoveFocus(Key key, bool back);
  void TypeKeyTip(char c);
  void Activate(KeyItem item);
  bool OpenFocusedDropDown();
  // What the window draws over the control: the KeyTips and the keyboard focus.
  ui::OverlayMarks Overlay() const;
  // The KeyTips or the focus ring wherever the items are, the panel's too while minimised.
  ui::OverlayMarks KeyboardMarks() const;

  static void Raise(const RibbonEvent& event, const std::string& id, const std::string& caption);

  ui::Surface& GetSurface();
  const ui::Surface& GetSurface() const;
  void SetHeight(float height);

  // ---- State --------------------------------------------------------------------------

  ZelRibbon& owner_;  // whose events the routines raise
  std::unique_ptr<RibbonControl> control_;
  RibbonElements elements_;
  RibbonGroups groups_{elements_};
  RibbonElementsView views_;
  RibbonTables tables_;
  int16_t Theme_ = kThemeBlack;
  bool ButtonCenter_ = false;
  const ui::ImageList* ImageList_ = nullptr;
  int64_t picture_budget_ = ui::kDefaultPictureBudget;
  skins::TabColors tab_colors_;  // unset (0) until a theme is applied
  skins::ResourcePictureLoader picture_loader_;
  std::set<std::string> changed_;
  KeyboardState keyboard_;
  std::unique_ptr<AccessibleWatch> accessible_;  // null while no one listens
  ItemMap items_;
  std::map<std::string, std::vector<MenuItem>, std::less<>> menus_;  // by button ID
  bool activating_by_keys_ = false;  // a ClickButton is running, not the pointer
  ColorScheme color_scheme_ = ColorScheme::kLight;
  SchemeDressings dressings_;  // the theme's pictures in each scheme, once loaded
  // Null until the first AddTabGroup.
  std::unique_ptr<ContextualGroups> tab_groups_;
  std::unique_ptr<CollapseState> collapse_;  // null until collapsing is first turned on
  bool minimized_ = false;
  bool minimizing_asked_ = false;  // the host called SetMinimized or SetTabDoubleClickMinimizes
  bool tab_double_click_minimizes_ = false;
  int last_tab_click_ = -1;  // for a double-click: the tab and when
  std::chrono::steady_clock::time_point last_tab_click_at_;
};

}  // namespace zel
