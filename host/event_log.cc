/*
 * Turns ribbon events into tab-separated lines and writes them to a stream. The constructor
 * installs handlers on the ribbon; each one formats its arguments through a line builder and
 * passes the result to State::Print. The handlers and the EventLog share one State, so a write
 * that failed inside a handler is still known when Finish is called after the events.
 */
#include "host/event_log.h"

#include <cerrno>
#include <iomanip>
#include <sstream>
#include <system_error>

#include "ui/data/echo_text.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/utf8.h"
#include "ui/text/text.h"

namespace zel::host {
namespace {

// The one-character escapes, or nothing for a byte that needs none of them.
const char* NamedEscape(char c) {
  switch (c) {
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    case '\n':
      return "\\n";
    case '\\':
      return "\\\\";
    default:
      return nullptr;
  }
}

}  // namespace

std::string EscapeEventText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t codepoint : ui::DecodeUtf8(text)) {
    // The range test must come before the narrowing cast: without it U+0109 would shrink to 0x09
    // and be written as a tab escape.
    const char* named = codepoint < 0x80 ? NamedEscape(static_cast<char>(codepoint)) : nullptr;
    if (named != nullptr) {
      out += named;
    } else if (ui::IsControlCharacter(codepoint)) {
      ui::AppendByteEscape(codepoint, out);
    } else if (ui::IsLayoutControl(codepoint)) {
      // A line of its own, or text turned around, would forge or hide a field.
      ui::AppendCodepointEscape(codepoint, out);
    } else {
      ui::AppendUtf8(codepoint, out);
    }
  }
  return out;
}

std::string EventLine(std::string_view event, std::string_view id, std::string_view caption) {
  // The event name goes in unescaped, so it must hold no tab or line break itself.
  return std::string(event) + "\t" + EscapeEventText(id) + "\t" + EscapeEventText(caption);
}

std::string DropDownLine(std::string_view id, std::string_view caption, const PixelRect& rect) {
  return EventLine("ButtonDropDown", id, caption) + "\t" + std::to_string(rect.x) + "," +
         std::to_string(rect.y) + "," + std::to_string(rect.width) + "," +
         std::to_string(rect.height);
}

std::string MenuItemLine(std::string_view button, std::string_view item, std::string_view caption) {
  return "MenuItemClick\t" + EscapeEventText(button) + "\t" + EscapeEventText(item) + "\t" +
         EscapeEventText(caption);
}

std::string SizeLine(float width, float height) {
  std::ostringstream line;
  // Nine significant digits tell any two floats apart; the default six would print 12345.67 as
  // 12345.7.
  line << std::setprecision(9) << "SizeChanged\t" << width << "\t" << height;
  return line.str();
}

void EventLog::State::Print(const std::string& line) {
  // Cleared first, so that a code left by some earlier call is not taken for the reason this write
  // failed.
  errno = 0;
  *out << line << std::endl;
  if (!*out && !lost) {
    lost = true;
    error = errno;
  }
}

// The handlers hold their own reference to the state, so they keep working after this object is
// gone, as LogEvents needs. The stream is held by plain pointer and must outlive them.
EventLog::EventLog(ZelRibbon& ribbon, std::ostream& out)
    : state_(std::make_shared<State>(State{&out})) {
  auto printer = [state = state_](const char* name) {
    return [state, name](const std::string& id, const std::string& caption) {
      state->Print(EventLine(name, id, caption));
    };
  };
  ribbon.TabClick = printer("TabClick");
  ribbon.CatClick = printer("CatClick");
  ribbon.ButtonClick = printer("ButtonClick");
  ribbon.ButtonDropDown = [state = state_](const std::string& id, const std::string& caption,
                                           const PixelRect& rect) {
    state->Print(DropDownLine(id, caption, rect));
  };
  ribbon.MenuItemClick = [state = state_](const std::string& button, const std::string& item,
                                          const std::string& caption) {
    state->Print(MenuItemLine(button, item, caption));
  };
  ribbon.SizeChanged = [state = state_](float width, float height) {
    state->Print(SizeLine(width, height));
  };
}

void EventLog::Finish(const char* source) const {
  state_->out->flush();
  if (!state_->lost && *state_->out) return;
  // The code is still 0 when the stream failed without setting errno or when only the flush above
  // failed; EIO then supplies the reason.
  const int error = state_->error != 0 ? state_->error : EIO;
  throw Error(
      ui::kErrFileIo, source,
      "cannot write the events to standard output: " + std::generic_category().message(error));
}

}  // namespace zel::host
