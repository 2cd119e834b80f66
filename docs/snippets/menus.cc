#include <zelribbon/zelribbon.h>

#include <cstdio>

// A drop-down menu on a button with the mark: a click opens it under the button (after
// ButtonDropDown), a choice raises MenuItemClick; Escape or a click outside closes it.
void AddPasteMenu(zel::ZelRibbon& ribbon, zel::ui::PicturePtr text_icon) {
  // ID, caption, picture, enabled, checked, separator.
  ribbon.SetButtonMenu("paste", {{"plain", "Paste Plain Text", text_icon, true, false, false},
                                 {"special", "Paste Special...", nullptr, true, true, false},
                                 {"line", "", nullptr, true, false, true},
                                 {"link", "Paste as Link", nullptr, false, false, false},
                                 {"picture", "Paste as Picture", nullptr, true, false, false}});
  ribbon.MenuItemClick = [](const std::string& button, const std::string& item,
                            const std::string& /*caption*/) {
    std::printf("%s: %s\n", button.c_str(), item.c_str());
  };
}
