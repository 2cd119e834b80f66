// What form1 and ribbon-view share: their flags and how they show a form.
#pragma once

#include <CLI/CLI.hpp>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "ribbon/zel_ribbon.h"
#include "ui/core/user_control.h"

namespace zel::host {

struct HostOptions {
  const char* program = "";  // the tool's name: the source of its own errors
  std::string headless_png;  // render the first frame here, no display
  std::string script;        // scripted pointer input run after the load
  std::string dump;          // control state and elements as JSON, after the script
  std::string a11y;          // the accessibility tree as JSON, after the script
  bool events = false;       // print every ribbon event on standard output
  bool exit_after_first_frame = false;
  double scale = 1;  // pixels per 1x pixel; the SDL2 window asks the display when not given
  bool scale_given = false;
  bool dark = false;  // the dark colour scheme, whatever the input asks for
  // Every file the run reads (set by RefuseOutputOverInput): no output may be one of them.
  std::vector<std::string> inputs;
};

void AddHostOptions(CLI::App& app, HostOptions& options);

// Makes the ribbon load its skins and measure its text for a surface at `scale`; call before
// its theme is set and its contents laid out. Nothing changes at scale 1.
void ScaleRibbon(ZelRibbon& ribbon, double scale);
// The same for the options' scale (the display's for a real window given none).
void UseScale(ZelRibbon& ribbon, const HostOptions& options);

// Raises kErrFileIo from the program when --events is asked for and standard output is closed.
void CheckStandardOutput(const HostOptions& options);

// Raises kErrFileIo from the program when the PNG or a dump would be written over the
// script or one of `inputs` (the same file, however its path is written), so that a typo
// never costs the input; called before anything is loaded, and again with the files the
// loaded input names (icons). Adds `inputs` to the options' own, which ShowForm holds each
// picture of the script to as well.
void RefuseOutputOverInput(HostOptions& options, const std::vector<std::string>& inputs);

// Shows the loaded form headless or in a real window, runs the script, writes the dump.
// A real window given no scale follows the display's, dressing the ribbon again for each.
// A real window also shows the ribbon on the accessibility bus when one is there.
// Returns the process exit status. Adds the warnings it printed to `*warnings` when given.
int ShowForm(ui::Form& form, ZelRibbon& ribbon, const HostOptions& options,
             int* warnings = nullptr);

// "<program>: error <number> (<source>): <description>" on standard error.
void PrintError(std::string_view program, const std::exception& error);

}  // namespace zel::host
