// ZelRibbon: a skinnable office-style ribbon toolbar drawn from small image and label
// elements over a themed background. The host fills three tables (tabs, categories, buttons)
// and calls Refresh; the control lights what the pointer is over and raises TabClick,
// CatClick and ButtonClick.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zelribbon/accessible.h"
#include "zelribbon/color.h"
#include "zelribbon/color_scheme.h"
#include "zelribbon/export.h"
#include "zelribbon/image_list.h"
#include "zelribbon/key.h"
#include "zelribbon/keyboard.h"
#include "zelribbon/menu_item.h"
#include "zelribbon/picture.h"
#include "zelribbon/picture_budget.h"
#include "zelribbon/pixels.h"
#include "zelribbon/property_bag.h"
#include "zelribbon/ribbon_elements.h"
#include "zelribbon/ribbon_tables.h"
#include "zelribbon/tab_group.h"
#include "zelribbon/theme.h"
#include "zelribbon/variant.h"

namespace zel {

// The handler of one of the ribbon's events: the element's ID and caption, in that order.
using RibbonEvent = std::function<void(const std::string& ID, const std::string& Caption)>;
// ButtonDropDown's handler: the button's ID and caption and its rectangle in the control's
// pixels (twips / 15), so the host can open its menu right under it.
using RibbonDropDownEvent =
    std::function<void(const std::string& ID, const std::string& Caption, const PixelRect& Rect)>;
// MenuItemClick's handler: the button whose menu it is, the item's ID and its caption.
using RibbonMenuItemEvent = std::function<void(
    const std::string& ButtonID, const std::string& ItemID, const std::string& Caption)>;
// SizeChanged's handler: the control's new width and height, in twips.
using RibbonSizeEvent = std::function<void(float Width, float Height)>;

class ZEL_API ZelRibbon {
 public:
  // Creates the control (UserControl_Initialize). No theme is applied yet.
  ZelRibbon();
  ~ZelRibbon();
  ZelRibbon(const ZelRibbon&) = delete;
  ZelRibbon& operator=(const ZelRibbon&) = delete;

  // ---- Public interface, in its documented order -------------------------------------

  /// Forces a complete repaint of a object.
  void Refresh();
  void AddTab(std::string_view zID, std::string_view zCaption);
  void AddCat(std::string_view zID, std::string_view zTab, std::string_view zCaption,
              bool zDlgButton);
  void AddButton(std::string_view zID, std::string_view zSubCat, std::string_view zCaption,
                 int16_t zPicture, bool zMore = false, std::string_view zToolTip = "");
  int16_t Theme() const;
  // Clamps to 0..2 (anything else becomes 0), stores, marks "Theme" changed, applies it.
  void SetTheme(int16_t New_Theme);
  // A variant holding a Boolean.
  ui::Variant ButtonCenter() const;
  // Any value convertible to Boolean (non-zero numbers are true); others raise error 13.
  void SetButtonCenter(const ui::Variant& New_BC);
  // The current theme's background picture, freshly loaded at each read.
  ui::PicturePtr LoadBackground() const;
  void Resize();
  // The host's image list; it must outlive the control. Icons are taken at AddButton. A list
  // whose pictures would take the ribbon's past its picture budget raises kErrInvalidPicture
  // and the ribbon keeps the list it had.
  void SetImageList(const ui::ImageList* zImageList);
  /// Returns/sets the background color used to display text and graphics in an object.
  ui::Color BackColor() const;
  /// Returns/sets the foreground color used to display text and graphics in an object.
  ui::Color ForeColor() const;

  // ---- Events, in their declaration order; raised synchronously, last ---------------

  RibbonEvent TabClick;
  RibbonEvent CatClick;
  RibbonEvent ButtonClick;
  // The lower part (the drop-down mark's row) of a split button was clicked.
  RibbonDropDownEvent ButtonDropDown;
  // An item of a button's menu (SetButtonMenu) was chosen, by pointer, arrows or KeyTip.
  RibbonMenuItemEvent MenuItemClick;
  // The control's own size changed (it was minimised or restored): the host lays out again.
  RibbonSizeEvent SizeChanged;

  // ---- Lifecycle handlers called by the host's form machinery ------------------------

  void UserControl_InitProperties();
  // Raises error 13 (or 6 for a "Theme" outside 16 bits) and changes nothing on bad values.
  void UserControl_ReadProperties(const ui::PropertyBag& saved);
  void UserControl_WriteProperties(ui::PropertyBag& saved) const;
  void UserControl_Resize();

  // ---- Read-only access for hosts, tests and dumps -----------------------------------

  const RibbonTables& Tables() const;
  const RibbonElementsView& Elements() const;
  const std::string& CurrentTab() const;
  ui::Color TabTextColor() const;
  ui::Color ActiveTabTextColor() const;
  // The control's place and size on its host, in twips; the height follows the height rule.
  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;
  // Whether a saved property was marked changed since creation ("Theme", "ButtonCenter").
  bool IsPropertyChanged(std::string_view key) const;

  // ---- Accessibility (zelribbon/accessible.h), for a bridge to a screen reader --------

  // What a screen reader is told: the tool bar `name`, its visible tabs, the selected tab's
  // blocks and their buttons and launchers, bounds in the form's pixels. Built afresh from the
  // elements, so it is current after every Refresh, tab selection and press.
  ui::AccessibleNode AccessibleTree(std::string_view name) const;
  // Runs a node's action as the pointer does: "click" on a tab selects it (TabClick), on a
  // button presses, releases and clicks it (ButtonClick), on a launcher raises CatClick.
  // False, and nothing done, for a node that is not shown or an action it does not have.
  bool DoAccessibleAction(std::string_view node_id, std::string_view action);
  // From now on tells `listener` of every change of AccessibleTree(name), with what changed
  // since it was last told: after Refresh, on tab selection, keyboard focus moves and presses.
  // Null stops it; a ribbon with no listener builds no tree. The listener must outlive the
  // ribbon or be taken back first.
  void SetAccessibleListener(ui::AccessibleListener* listener, std::string_view name);

  // ---- Items that change after they are added ----------------------------------------
  // Kept across Refresh. Every entry holding the ID changes; an ID no entry holds raises
  // error 9 and changes nothing. The readers answer for the first entry holding the ID.

  // Enabled, checked and split show at once. A disabled button is dimmed, takes no hover or
  // pressed look, raises nothing and is skipped by the keyboard; a disabled launcher the same.
  void SetButtonEnabled(std::string_view id, bool enabled);
  bool ButtonEnabled(std::string_view id) const;
  void SetCatLauncherEnabled(std::string_view id, bool enabled);
  bool CatLauncherEnabled(std::string_view id) const;
  // A checked button shows a checked frame; the host decides when it changes.
  void SetButtonChecked(std::string_view id, bool checked);
  bool ButtonChecked(std::string_view id) const;
  // Divides a button with the drop-down mark: its upper part raises ButtonClick, the mark's
  // row ButtonDropDown. On a button without the mark, error 5 and nothing changes.
  void SetButtonSplit(std::string_view id, bool split);
  bool ButtonSplit(std::string_view id) const;
  // At the next Refresh a hidden tab is built but not shown, zero wide, so the tabs after it
  // close up; when it was the current tab, the first visible one is selected instead.
  void SetTabVisible(std::string_view id, bool visible);
  bool TabVisible(std::string_view id) const;
  // Selects the first visible tab holding the ID as a click would, without raising TabClick;
  // a hidden tab raises error 9. Before the tab is built it becomes the tab the next Refresh
  // selects.
  void SelectTab(std::string_view id);
  // As AddButton takes them (the caption as given, line breaks cleaned from the tooltip, a
  // tooltip left empty following the caption); shown at the next Refresh.
  void SetButtonCaption(std::string_view id, std::string_view caption);
  void SetButtonPicture(std::string_view id, int16_t picture);
  // A picture of the host's own, without an image list (one a toolkit's icon gave); a null
  // picture raises error 5 and changes nothing.
  void SetButtonPicture(std::string_view id, ui::PicturePtr picture);
  void SetButtonToolTip(std::string_view id, std::string_view tooltip);
  // Makes the button's tooltip a rich one: the tooltip as a bold title and `description`
  // under it, wrapped, in a smaller secondary style; also the button's accessible description.
  // Empty makes it plain again. Shown at the next Refresh.
  void SetButtonToolTipDescription(std::string_view id, std::string_view description);
  // Hangs a drop-down menu on the button; an empty list takes it away. A click on a button
  // with the drop-down mark (not split), or on a split button's lower part, raises
  // ButtonDropDown and then opens the menu under the button; choosing an item closes it and
  // raises MenuItemClick. A click outside, Escape or the ribbon losing the focus close it
  // and raise nothing. The list is kept across Refresh (an open menu closes there). The menu
  // is drawn over the window of the form that holds the ribbon, clipped to it: an
  // EmbeddedRibbon's form is the ribbon alone, so a host embedding it opens its own menu from
  // ButtonDropDown instead.
  void SetButtonMenu(std::string_view id, std::vector<MenuItem> items);
  // The button's menu; empty for none.
  std::vector<MenuItem> ButtonMenu(std::string_view id) const;

  // ---- Right to left -----------------------------------------------------------------
  // Shows the whole ribbon mirrored, as a right-to-left reader expects it: the tabs from the
  // right edge, each element at `Width() - Left - Width` of its place left to right, the
  // pieces around the items turned, captions right-aligned, icons as they are. It is hit,
  // read by the accessibility tree and its menus open where it is drawn; Left and Right swap
  // meaning for the keyboard, whose order runs from the right. False (the default) shows it
  // left to right again.
  void SetRightToLeft(bool right_to_left);
  bool RightToLeft() const;
  // ---- Contextual tab groups ----------------------------------------------------------
  // Tabs that belong together: drawn in the group's colour (tinted pieces, a line along their
  // top) under a header with its caption, in the strip's top margin; no tab moves or grows.
  // Adding a group again under its ID changes its caption and colour. Each change shows at
  // the next Refresh.
  void AddTabGroup(std::string_view zID, std::string_view zCaption, ui::Color zColor);
  // Puts the tab in the group; an empty group ID takes it out of any. An unknown tab or group
  // raises error 9.
  void SetTabGroup(std::string_view tab_id, std::string_view group_id);
  // A hidden group hides its tabs as SetTabVisible does; TabVisible still gives the tab's own
  // flag. An unknown group raises error 9.
  void SetTabGroupVisible(std::string_view group_id, bool visible);
  // Every group in the order added, with its tabs and its header as the last Refresh placed it.
  std::vector<TabGroupInfo> TabGroups() const;

  // ---- Groups that collapse to fit ----------------------------------------------------
  // When on, and the selected tab's blocks end past the control's width, blocks collapse
  // from the last one back, each into one large button in its place (the group's caption,
  // its picture, the drop-down mark), until the rest fit; widening the control expands them
  // again. A collapsed group's click opens a popup showing the block as the panel builds it,
  // raising the same events; a click on one of its buttons closes it. Off by default, and
  // then a narrow ribbon clips its blocks.
  void SetCollapseGroupsToFit(bool collapse);
  bool CollapseGroupsToFit() const;
  // The picture a collapsed group's button shows instead of its first button's icon; shown
  // at the next Refresh or change of width. A null picture raises error 5 and changes nothing.
  void SetCatPicture(std::string_view id, ui::PicturePtr picture);

  // ---- The minimised ribbon ---------------------------------------------------------
  // Minimised, the control is as high as its tab strip, and SizeChanged tells the host. A click
  // on a tab selects it (TabClick) and opens its panel in a popup under the strip, which closes
  // after a button's or a launcher's click there (raising ButtonClick or CatClick), a click
  // outside or Escape. Once the host has called SetMinimized or SetTabDoubleClickMinimizes
  // (with either value), Ctrl+F1 toggles it; a double-click on a tab does once the host
  // allows that.
  void SetMinimized(bool minimized);
  bool Minimized() const;
  void SetTabDoubleClickMinimizes(bool allow);
  bool TabDoubleClickMinimizes() const;

  // ---- Picture budget ----------------------------------------------------------------
  // The most the decoded pixels of the ribbon's pictures may take together: its skins, the
  // icons its buttons show and every picture of its image list, each counted once (a picture
  // two ribbons hold counts against each of them). 256 MiB unless set. 0 or less raises
  // kErrInvalidArgument and changes nothing; a budget below what the pictures take now is
  // taken, and refuses the next picture.
  void SetPictureBudget(int64_t bytes);
  int64_t PictureBudget() const;
  // What the ribbon's pictures take now, in bytes.
  int64_t PictureBytes() const;
  // ui::LoadPicture and ui::DecodePicture held to the budget: a picture that would take the
  // ribbon's pictures past it raises kErrInvalidPicture (30004) and costs nothing more than
  // its file, since a PNG's or GIF's size is refused before its pixels are allocated, an SVG's
  // before it is drawn. The ribbon does not keep the picture; once the host adds it to the
  // ribbon's image list, it counts.
  ui::PicturePtr LoadPicture(const std::string& path) const;
  ui::PicturePtr DecodePicture(std::span<const uint8_t> bytes, double density = 1) const;

  // ---- Keyboard access ---------------------------------------------------------------

  // Keys for the control; the window delivers them here while the ribbon has the focus.
  void KeyDown(Key key, KeyModifiers modifiers = KeyModifiers::kNone);
  void KeyUp(Key key, KeyModifiers modifiers = KeyModifiers::kNone);
  // The host's own KeyTips, by ID: one or two characters from A-Z and 0-9 (any case), or
  // "" for the default again (which always succeeds). Anything else raises error 5 and changes
  // nothing, and so do keys that equal, begin or are begun by another item's host keys on the
  // same level, since typing them could not tell the two apart. The tabs are one level, added
  // yet or not. A button or launcher is on the level of each tab it is added to: it can only
  // collide with the host keys of the buttons and launchers of the same tab's panel, the items
  // shown with it, whether hidden or disabled now; buttons of other tabs never collide. Keys
  // that come to collide later (an item added to a tab after they were set, or an ID held by
  // two entries) stay with the first item in KeyTip order; a later one takes a default, and
  // the surface's error sink records it among the swallowed failures.
  void SetTabKeyTip(std::string_view id, std::string_view keys);
  void SetButtonKeyTip(std::string_view id, std::string_view keys);
  void SetCatKeyTip(std::string_view id, std::string_view keys);
  KeyboardMode KeyMode() const;
  std::optional<KeyItem> KeyboardFocus() const;
  std::vector<ShownKeyTip> ShownKeyTips() const;
  // Leaves KeyTip or focus mode at once, as Escape does from its outermost level; a host calls
  // it when the ribbon loses the keyboard, and an open menu closes. Nothing else happens when no
  // mode is on.
  void LeaveKeyboard();

  // ---- Colour scheme -------------------------------------------------------------------

  // Light (the default) or dark. The theme applied is dressed in the scheme at once, and a
  // theme applied later is dressed in it; the built elements show it at the next Refresh, as
  // after SetTheme. A value that is no scheme is light.
  void SetColorScheme(ColorScheme scheme);
  ColorScheme GetColorScheme() const;

  // Everything else the control is made of: its elements, tables, states and routines. Only
  // the library defines it; the toolkit side of the library reaches it by this name.
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace zel
