// ZelRibbon: a skinnable office-style ribbon toolbar drawn from small image and label
// elements over a themed background. The host fills three tables (tabs, categories, buttons)
// and calls Refresh; the control lights what the pointer is over and raises TabClick,
// CatClick and ButtonClick.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "zelribbon/accessible.h"
#include "zelribbon/color.h"
#include "zelribbon/export.h"
#include "zelribbon/image_list.h"
#include "zelribbon/key.h"
#include "zelribbon/keyboard.h"
#include "zelribbon/picture.h"
#include "zelribbon/pixels.h"
#include "zelribbon/property_bag.h"
#include "zelribbon/ribbon_elements.h"
#include "zelribbon/ribbon_tables.h"
#include "zelribbon/variant.h"

namespace zel {
namespace ui {
class Element;
class Surface;
struct OverlayMark;
}  // namespace ui
namespace skins {
class ResourcePictureLoader;
struct TabColors;
}  // namespace skins

struct AccessibleWatch;
struct ItemMap;
struct KeyboardState;
struct KeyLevels;
struct RibbonElements;
struct RibbonGroups;
class RibbonControl;

// The handler of one of the ribbon's events: the element's ID and caption, in that order.
using RibbonEvent = std::function<void(const std::string& ID, const std::string& Caption)>;
// ButtonDropDown's handler: the button's ID and caption and its rectangle in the control's
// pixels (twips / 15), so the host can open its menu right under it.
using RibbonDropDownEvent =
    std::function<void(const std::string& ID, const std::string& Caption, const PixelRect& Rect)>;

class ZelRibbon {
 public:
  // Creates the control (UserControl_Initialize). No theme is applied yet.
  ZEL_API ZelRibbon();
  ZEL_API ~ZelRibbon();
  ZelRibbon(const ZelRibbon&) = delete;
  ZelRibbon& operator=(const ZelRibbon&) = delete;

  // ---- Public interface, in its documented order -------------------------------------

  /// Forces a complete repaint of a object.
  ZEL_API void Refresh();
  ZEL_API void AddTab(std::string_view zID, std::string_view zCaption);
  ZEL_API void AddCat(std::string_view zID, std::string_view zTab, std::string_view zCaption,
                      bool zDlgButton);
  ZEL_API void AddButton(std::string_view zID, std::string_view zSubCat, std::string_view zCaption,
                         int16_t zPicture, bool zMore = false, std::string_view zToolTip = "");
  int16_t Theme() const { return Theme_; }
  // Clamps to 0..2 (anything else becomes 0), stores, marks "Theme" changed, applies it.
  ZEL_API void SetTheme(int16_t New_Theme);
  // A variant holding a Boolean.
  ui::Variant ButtonCenter() const { return ui::Variant(ButtonCenter_); }
  // Any value convertible to Boolean (non-zero numbers are true); others raise error 13.
  ZEL_API void SetButtonCenter(const ui::Variant& New_BC);
  // The current theme's background picture, freshly loaded at each read.
  ZEL_API ui::PicturePtr LoadBackground() const;
  ZEL_API void Resize();
  // The host's image list; it must outlive the control. Icons are taken at AddButton.
  void SetImageList(const ui::ImageList* zImageList) { ImageList_ = zImageList; }
  /// Returns/sets the background color used to display text and graphics in an object.
  ZEL_API ui::Color BackColor() const;
  /// Returns/sets the foreground color used to display text and graphics in an object.
  ZEL_API ui::Color ForeColor() const;

  // ---- Events, in their declaration order; raised synchronously, last ---------------

  RibbonEvent TabClick;
  RibbonEvent CatClick;
  RibbonEvent ButtonClick;
  // The lower part (the drop-down mark's row) of a split button was clicked.
  RibbonDropDownEvent ButtonDropDown;

  // ---- Lifecycle handlers called by the host's form machinery ------------------------

  ZEL_API void UserControl_InitProperties();
  // Raises error 13 (or 6 for a "Theme" outside 16 bits) and changes nothing on bad values.
  ZEL_API void UserControl_ReadProperties(const ui::PropertyBag& saved);
  ZEL_API void UserControl_WriteProperties(ui::PropertyBag& saved) const;
  ZEL_API void UserControl_Resize();

  // ---- Read-only access for hosts, tests and dumps -----------------------------------

  const RibbonTables& Tables() const { return tables_; }
  const RibbonElementsView& Elements() const { return views_; }
  const std::string& CurrentTab() const { return tables_.CurrentTab; }
  ZEL_API ui::Color TabTextColor() const;
  ZEL_API ui::Color ActiveTabTextColor() const;
  // The control's place and size on its host, in twips; the height follows the height rule.
  ZEL_API float Left() const;
  ZEL_API float Top() const;
  ZEL_API float Width() const;
  ZEL_API float Height() const;
  // Whether a saved property was marked changed since creation ("Theme", "ButtonCenter").
  bool IsPropertyChanged(std::string_view key) const { return changed_.count(std::string(key)); }

  // ---- Accessibility (zelribbon/accessible.h), for a bridge to a screen reader --------

  // What a screen reader is told: the tool bar `name`, its visible tabs, the selected tab's
  // blocks and their buttons and launchers, bounds in the form's pixels. Built afresh from the
  // elements, so it is current after every Refresh, tab selection and press.
  ZEL_API ui::AccessibleNode AccessibleTree(std::string_view name) const;
  // Runs a node's action as the pointer does: "click" on a tab selects it (TabClick), on a
  // button presses, releases and clicks it (ButtonClick), on a launcher raises CatClick.
  // False, and nothing done, for a node that is not shown or an action it does not have.
  ZEL_API bool DoAccessibleAction(std::string_view node_id, std::string_view action);
  // From now on tells `listener` of every change of AccessibleTree(name), with what changed
  // since it was last told: after Refresh, on tab selection, keyboard focus moves and presses.
  // Null stops it; a ribbon with no listener builds no tree. The listener must outlive the
  // ribbon or be taken back first.
  ZEL_API void SetAccessibleListener(ui::AccessibleListener* listener, std::string_view name);

  // ---- Items that change after they are added ----------------------------------------
  // Kept across Refresh. Every entry holding the ID changes; an ID no entry holds raises
  // error 9 and changes nothing. The readers answer for the first entry holding the ID.

  // Enabled, checked and split show at once. A disabled button is dimmed, takes no hover or
  // pressed look, raises nothing and is skipped by the keyboard; a disabled launcher the same.
  ZEL_API void SetButtonEnabled(std::string_view id, bool enabled);
  ZEL_API bool ButtonEnabled(std::string_view id) const;
  ZEL_API void SetCatLauncherEnabled(std::string_view id, bool enabled);
  ZEL_API bool CatLauncherEnabled(std::string_view id) const;
  // A checked button shows a checked frame; the host decides when it changes.
  ZEL_API void SetButtonChecked(std::string_view id, bool checked);
  ZEL_API bool ButtonChecked(std::string_view id) const;
  // Divides a button with the drop-down mark: its upper part raises ButtonClick, the mark's
  // row ButtonDropDown. On a button without the mark, error 5 and nothing changes.
  ZEL_API void SetButtonSplit(std::string_view id, bool split);
  ZEL_API bool ButtonSplit(std::string_view id) const;
  // At the next Refresh a hidden tab is built but not shown, zero wide, so the tabs after it
  // close up; when it was the current tab, the first visible one is selected instead.
  ZEL_API void SetTabVisible(std::string_view id, bool visible);
  ZEL_API bool TabVisible(std::string_view id) const;
  // Selects the first visible tab holding the ID as a click would, without raising TabClick;
  // a hidden tab raises error 9. Before the tab is built it becomes the tab the next Refresh
  // selects.
  ZEL_API void SelectTab(std::string_view id);
  // As AddButton takes them (the caption as given, line breaks cleaned from the tooltip, a
  // tooltip left empty following the caption); shown at the next Refresh.
  ZEL_API void SetButtonCaption(std::string_view id, std::string_view caption);
  ZEL_API void SetButtonPicture(std::string_view id, int16_t picture);
  ZEL_API void SetButtonToolTip(std::string_view id, std::string_view tooltip);

  // ---- Keyboard access ---------------------------------------------------------------

  // Keys for the control; the window delivers them here while the ribbon has the focus.
  ZEL_API void KeyDown(Key key, KeyModifiers modifiers = KeyModifiers::kNone);
  ZEL_API void KeyUp(Key key, KeyModifiers modifiers = KeyModifiers::kNone);
  // The host's own KeyTips, by ID: one or two characters from A-Z and 0-9 (any case), or
  // "" for the default again. Anything else raises error 5 and changes nothing.
  ZEL_API void SetTabKeyTip(std::string_view id, std::string_view keys);
  ZEL_API void SetButtonKeyTip(std::string_view id, std::string_view keys);
  ZEL_API void SetCatKeyTip(std::string_view id, std::string_view keys);
  ZEL_API KeyboardMode KeyMode() const;
  ZEL_API std::optional<KeyItem> KeyboardFocus() const;
  ZEL_API std::vector<ShownKeyTip> ShownKeyTips() const;

 private:
  // The toolkit side (ribbon/ribbon_control.h) reaches the control's element surface.
  friend class RibbonControl;

  void UserControl_Initialize();
  void ConnectHandlers();
  void PropertyChanged(const char* key) { changed_.insert(key); }
  void ApplyHeightRule();
  void ApplyTheme(int16_t theme);

  // Tab strip and selection.
  void BuildTabs();
  void ShowTab(int i, bool selected);
  void TabMouse_Click(int Index);
  void SelectTabAt(int Index);
  // Category panel and its buttons.
  void BuildCats();
  void BuildBlock(int k, int entry);
  int16_t BuildButtons(const std::string& zCatID, int16_t zLeft, int16_t zCatIndex);
  void BuildButton(int k, int entry, bool first, int16_t row_left, const std::string& block_index);
  // Hover.
  void HoverTab(int index);
  void HoverCat(int index);
  void HoverButton(int index);
  void ClearAllHover();
  void ButMouse_MouseMove(int index);
  void CatDlgOn_MouseMove(int index);
  // Press and clicks.
  // `drop_down`: the press is on the lower part of a split button.
  void ButMouse_MouseDown(int index, bool drop_down = false);
  void ButMouse_MouseUp(int index);
  void ButMouse_Click(int index);
  void CatDlgOver_Click(int index);

  // Item states, by element index: which table entry a built button or block shows, and the
  // looks its states give it.
  int ButtonEntry(int k) const;
  int BlockEntry(int k) const;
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

  ui::AccessibleNode AccessiblePanel() const;
  void AddAccessibleButtons(int block, ui::AccessibleNode& group) const;
  ui::AccessibleBounds AccessibleBoundsOf(const ui::Element& e) const;
  // Tells the listener, if any, what the routine just run changed in the tree.
  void NotifyAccessible();

  // Keyboard access.
  const KeyLevels& Levels() const;
  std::vector<KeyItem> ReadTabItems() const;
  std::vector<KeyItem> ReadPanelItems() const;
  std::vector<KeyItem> ReadingOrder(std::vector<KeyItem> items) const;
  std::vector<std::string> AssignLevel(const std::vector<KeyItem>& items) const;
  const std::vector<KeyItem>& LevelItems(bool panel) const;
  const std::vector<std::string>& LevelKeyTips(bool panel) const;
  void ToggleKeyboard();
  void LeaveKeyboard();
  void BackOut();
  void FocusSelectedTab();
  void FocusOn(const KeyItem& item);
  void MoveFocus(Key key, bool back);
  void TypeKeyTip(char c);
  void Activate(KeyItem item);
  bool OpenFocusedDropDown();
  // What the window draws over the control: the KeyTips and the keyboard focus.
  std::vector<ui::OverlayMark> Overlay() const;

  static void Raise(const RibbonEvent& event, const std::string& id, const std::string& caption);

  ui::Surface& GetSurface();
  const ui::Surface& GetSurface() const;
  void SetHeight(float height);

  std::unique_ptr<RibbonControl> control_;
  RibbonElements& elements_;
  RibbonGroups& groups_;
  RibbonElementsView views_;
  RibbonTables tables_;
  int16_t Theme_ = 0;
  bool ButtonCenter_ = false;
  const ui::ImageList* ImageList_ = nullptr;
  skins::TabColors& tab_colors_;  // unset (0) until a theme is applied
  skins::ResourcePictureLoader& picture_loader_;
  std::set<std::string> changed_;
  KeyboardState& keyboard_;
  std::unique_ptr<AccessibleWatch> accessible_;  // null while no one listens
  ItemMap& items_;
};

}  // namespace zel
