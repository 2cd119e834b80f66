// Asking the system's font configuration which installed face file best stands for a family,
// a weight and, for fallback, a character the face must have.
#pragma once

#include <optional>
#include <string>

namespace zel::platform {

struct FaceFile {
  std::string path;
  int index = 0;          // the face inside a collection file
  std::string family;     // the family the configuration reports for it
  bool embolden = false;  // synthetic bold is asked for, since no bold face exists
};

// The best match for the family and weight. Empty when the configuration finds nothing.
std::optional<FaceFile> MatchFace(const std::string& family, bool bold);

// The best installed face that has `codepoint`, preferring the family and weight given, or
// nothing when no installed face has it.
std::optional<FaceFile> MatchFaceCovering(const std::string& family, bool bold, char32_t codepoint);

}  // namespace zel::platform
