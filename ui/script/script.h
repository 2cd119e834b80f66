// Scripted pointer and key input for the windows: one command a line; a `#` at the start of a
// line or after a blank starts a comment.
//
//   move X Y                 pointer to client pixel (X, Y)
//   down [left|right|middle] press a button (left when omitted)
//   up [left|right|middle]   release it
//   click X Y                move, then press and release the left button
//   key NAME                 type a key: A-Z, 0-9, Return, Space, Escape, Tab, Left, Right,
//                            Up, Down, Home, End, F1-F12, Alt, Shift, Control; modifiers
//                            held with '+': key Shift+Tab, key Alt+H
//   wait MS                  let MS milliseconds pass on the window's clock
//   shot FILE.png            write the current frame
//
// The whole script is parsed before anything runs, so a malformed line anywhere means no
// command runs at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/input.h"

namespace zel::ui {

enum class ScriptOp : uint8_t { kMove, kDown, kUp, kClick, kWait, kShot, kKey };

struct ScriptCommand {
  ScriptOp op = ScriptOp::kMove;
  int line = 0;  // 1-based, for messages
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::kLeft;
  KeyChord key;
  int64_t ms = 0;
  std::string path;
  bool operator==(const ScriptCommand&) const = default;
};

// Raises kErrFileFormat naming the first bad line: "script line 3: unknown command 'jump'".
std::vector<ScriptCommand> ParseScript(std::string_view text);
// Reads and parses a script file; raises kErrFileIo naming the path and the reason when it
// cannot be read (a directory, more than ui::kMaxInputBytes).
std::vector<ScriptCommand> LoadScript(const std::string& path);

}  // namespace zel::ui
