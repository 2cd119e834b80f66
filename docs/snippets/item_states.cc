#include <zelribbon/zelribbon.h>

// Items change after they are added: each call takes the item's ID (an unknown one raises 9).
void ChangeItems(zel::ZelRibbon& ribbon) {
  ribbon.SetButtonEnabled("cut", false);  // dimmed, no events, skipped by the keyboard
  ribbon.SetButtonChecked("bold", true);  // a checked frame; the host toggles it
  ribbon.SetButtonSplit("paste", true);   // needs zMore; the mark's row raises ButtonDropDown
  ribbon.ButtonDropDown = [](const std::string& id, const std::string& caption,
                             const zel::PixelRect& r) { /* open a menu under r */ };
  ribbon.SetCatLauncherEnabled("clip", false);
  ribbon.SetTabVisible("table", false);       // a contextual tab, from the next Refresh
  ribbon.SelectTab("home");                   // as a click, without TabClick
  ribbon.SetButtonCaption("paste", "Paste");  // also SetButtonPicture, SetButtonToolTip
}
