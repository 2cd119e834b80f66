// One line per ribbon event, for --events: name, tab, ID, tab, caption. Inside a field tab,
// CR, LF and backslash are written \t, \r, \n and \\, every other control character (C0, DEL
// and C1) as \xHH with its code in hex, so no caption can drive the terminal, and the
// bidirectional controls and the line and paragraph separators as \u{XXXX}, so none can
// forge a line or turn one around; invalid UTF-8 is replaced so a line never fails.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "ribbon/zel_ribbon.h"

namespace zel::host {

std::string EscapeEventText(std::string_view text);
std::string EventLine(std::string_view event, std::string_view id, std::string_view caption);
// The same for ButtonDropDown, with the button's rectangle after the caption: x,y,w,h.
std::string DropDownLine(std::string_view id, std::string_view caption, const PixelRect& rect);
// The same for MenuItemClick: the button's ID, the item's ID, the item's caption.
std::string MenuItemLine(std::string_view button, std::string_view item, std::string_view caption);
// "SizeChanged\tWIDTH\tHEIGHT", the control's new size in twips.
std::string SizeLine(float width, float height);

// Prints every event the ribbon raises to `out`, flushed at once, and remembers whether a
// line was lost (standard output full or closed).
class EventLog {
 public:
  EventLog(ZelRibbon& ribbon, std::ostream& out);
  // Raises kErrFileIo from `source` with the system's reason when any line was lost.
  void Finish(const char* source) const;

 private:
  struct State {
    std::ostream* out;
    int error = 0;  // errno at the first lost line
    bool lost = false;
    void Print(const std::string& line);
  };
  std::shared_ptr<State> state_;
};

inline void LogEvents(ZelRibbon& ribbon, std::ostream& out) { EventLog log(ribbon, out); }

}  // namespace zel::host
