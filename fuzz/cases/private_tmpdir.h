// A temporary directory of the process's own, so that a check for leftover "LRP" files sees
// only the files this process made.
#pragma once

#include <string>
#include <vector>

namespace zel::fuzz {

// Creates the directory on the first call and points $TMPDIR at it for the rest of the
// process; returns its path.
const std::string& UsePrivateTmpDir();

// Names of the files in `dir` that begin with "LRP".
std::vector<std::string> LrpFilesIn(const std::string& dir);

// Raises InvariantBroken when the private directory holds an "LRP" file; removes them first
// so that one finding does not repeat for every later input.
void CheckNoLeftoverFiles();

}  // namespace zel::fuzz
