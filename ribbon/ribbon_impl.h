// What a ZelRibbon is made of: its element families and their groups, its tables, the states
// it keeps between calls, and every routine the public members, the element handlers and the
// keys run. The public members forward here. Not installed.
#pragma once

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
#include "ribbon/tables.h"
#include "skins/resource_picture.h"
#include "skins/theme.h"
#include "ui/accessibility/accessible.h"
#include "ui/core/overlay_mark.h"
#include "ui/core/surface.h"
#include "zelribbon/zel_ribbon.h"

namespace zel {

class RibbonControl;
struct MenuLook;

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

  // ---- Accessibility ------------------------------------------------------------------

  ui::AccessibleNode AccessiblePanel() const;
  void AddAccessibleButtons(int block, ui::AccessibleNode& group) const;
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
};

}  // namespace zel
