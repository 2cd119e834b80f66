/*
 * Plays parsed commands on a window in order, one window call for each. Both script entry points
 * parse before RunCommands is entered, so a malformed script never reaches the window.
 */
#include "ui/script/script_runner.h"

namespace zel::ui {
namespace {

void RunOne(Window& window, const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::kMove:
      window.MoveTo(c.x, c.y);
      break;
    case ScriptOp::kDown:
      window.Press(c.button);
      break;
    case ScriptOp::kUp:
      window.Release(c.button);
      break;
    case ScriptOp::kClick:
      window.Click(c.x, c.y);
      break;
    case ScriptOp::kWait:
      window.Wait(c.ms);
      break;
    case ScriptOp::kKey:
      window.TypeKey(c.key.key, c.key.modifiers);
      break;
    case ScriptOp::kShot:
      window.WritePng(c.path);
      break;
  }
}

}  // namespace

void RunScript(Window& window, const std::string& path) { RunCommands(window, LoadScript(path)); }

void RunScriptText(Window& window, std::string_view text) {
  RunCommands(window, ParseScript(text));
}

void RunCommands(Window& window, const std::vector<ScriptCommand>& commands) {
  window.EnterScript();
  // Leaves script mode on every way out, also when a command throws; the commands after it are
  // then not run.
  struct Done {
    Window& window;
    ~Done() { window.LeaveScript(); }
  } done{window};
  for (const ScriptCommand& c : commands) RunOne(window, c);
}

}  // namespace zel::ui
