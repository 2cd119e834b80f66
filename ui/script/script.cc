/*
 * Turns script text into a list of commands, stopping at the first bad line with an error that
 * carries its number. ParseScript cuts the text into lines, strips comments and outer blanks, and
 * passes what is left to ParseLine, which splits it into words and picks the command by the first
 * one. The words are views into the caller's text, while the finished commands own their data, so
 * the text may go once parsing ends.
 */
#include "ui/script/script.h"

#include <charconv>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/file_io.h"
#include "ui/data/json_text.h"

namespace zel::ui {
namespace {

// Coordinates beyond this are surely a typo, not a pointer position.
constexpr int kMaxCoordinate = 1 << 20;
// A day; longer waits are surely a typo too.
constexpr int64_t kMaxWaitMs = 24LL * 60 * 60 * 1000;

[[noreturn]] void Fail(int line, const std::string& why) {
  throw Error(kErrFileFormat, kToolkitSource, "script line " + std::to_string(line) + ": " + why);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The views point into `text`, which must outlive them. Runs of blanks count as one separator, so
// no word is ever empty.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// A comment starts with a `#` at the start of the line or after a blank; one inside a word
// (`shot a#b.png`) is part of the word.
std::string_view WithoutComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The whole word must be digits with an optional minus: "12px" stops at the p and is refused, and
// so is "+5", as from_chars takes no plus sign. A value too big for 64 bits is also reported as
// not a whole number, before the range is looked at.
int64_t Number(std::string_view word, int64_t min, int64_t max, int line, const char* what) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) {
    Fail(line, std::string(what) + " '" + EchoText(word) + "' is not a whole number");
  }
  if (value < min || value > max) {
    Fail(line, std::string(what) + " " + EchoText(word) + " is out of range");
  }
  return value;
}

// `words` must hold at least the command name, or the subtraction would wrap round.
void ExpectArgs(const std::vector<std::string_view>& words, size_t min, size_t max, int line) {
  const size_t args = words.size() - 1;
  if (args < min || args > max) {
    const std::string want =
        min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
    Fail(line, "'" + EchoText(words[0]) + "' takes " + want + " argument" +
                   (min == 1 && max == 1 ? "" : "s") + ", got " + std::to_string(args));
  }
}

MouseButton ButtonOf(const std::vector<std::string_view>& words, int line) {
  if (words.size() < 2 || words[1] == "left") return MouseButton::kLeft;
  if (words[1] == "right") return MouseButton::kRight;
  if (words[1] == "middle") return MouseButton::kMiddle;
  Fail(line, "unknown button '" + EchoText(words[1]) + "'");
}

// `text` must hold at least one word, which ParseScript ensures by skipping empty lines. `rest` is
// the same line after the command name, with its inner blanks intact.
ScriptCommand ParseLine(std::string_view text, std::string_view rest, int line) {
  const std::vector<std::string_view> words = Words(text);
  ScriptCommand cmd;
  cmd.line = line;
  const std::string_view name = words[0];
  if (name == "move" || name == "click") {
    ExpectArgs(words, 2, 2, line);
    cmd.op = name == "move" ? ScriptOp::kMove : ScriptOp::kClick;
    // The range passed to Number fits an int, so the cast loses nothing.
    cmd.x = static_cast<int>(Number(words[1], -kMaxCoordinate, kMaxCoordinate, line, "x"));
    cmd.y = static_cast<int>(Number(words[2], -kMaxCoordinate, kMaxCoordinate, line, "y"));
  } else if (name == "down" || name == "up") {
    ExpectArgs(words, 0, 1, line);
    cmd.op = name == "down" ? ScriptOp::kDown : ScriptOp::kUp;
    cmd.button = ButtonOf(words, line);
  } else if (name == "key") {
    ExpectArgs(words, 1, 1, line);
    cmd.op = ScriptOp::kKey;
    const std::optional<KeyChord> chord = ParseKeyChord(words[1]);
    if (!chord) Fail(line, "unknown key '" + EchoText(words[1]) + "'");
    cmd.key = *chord;
  } else if (name == "wait") {
    ExpectArgs(words, 1, 1, line);
    cmd.op = ScriptOp::kWait;
    cmd.ms = Number(words[1], 0, kMaxWaitMs, line, "wait");
  } else if (name == "shot") {
    // The file name is the rest of the line, so it may hold blanks.
    if (words.size() < 2) Fail(line, "'shot' needs a file name");
    cmd.op = ScriptOp::kShot;
    // Taken from `rest` and not from the words, so "shot my  frame.png" keeps both blanks in the
    // name.
    cmd.path = std::string(Trim(rest));
  } else {
    Fail(line, "unknown command '" + EchoText(name) + "'");
  }
  return cmd;
}

}  // namespace

std::vector<ScriptCommand> ParseScript(std::string_view text) {
  std::vector<ScriptCommand> commands;
  int line = 0;
  size_t pos = 0;
  // The last line needs no newline: when none is found, `pos` goes one past the size and ends the
  // loop. Text that ends in a newline gives one more, empty line, which is skipped.
  while (pos <= text.size()) {
    const size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++line;
    // The comment goes first, so that the blanks before its `#` are trimmed too.
    raw = Trim(WithoutComment(raw));
    if (raw.empty()) continue;
    size_t name_end = 0;
    while (name_end < raw.size() && !IsBlank(raw[name_end])) ++name_end;
    commands.push_back(ParseLine(raw, raw.substr(name_end), line));
  }
  return commands;
}

std::vector<ScriptCommand> LoadScript(const std::string& path) {
  return ParseScript(ReadWholeFile(path, "script"));
}

}  // namespace zel::ui
