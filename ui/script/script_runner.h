// Runs scripted input (ui/backends/script.h) against a window, each command to completion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/script/script.h"
#include "ui/window/window.h"

namespace zel::ui {

// Parses the whole script first (nothing runs if a line is malformed), then runs it line by
// line. Raises what ParseScript / LoadScript raise, and what the commands raise.
void RunScript(Window& window, const std::string& path);
void RunScriptText(Window& window, std::string_view text);
void RunCommands(Window& window, const std::vector<ScriptCommand>& commands);

}  // namespace zel::ui
