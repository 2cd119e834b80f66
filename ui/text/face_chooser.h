// Which face draws each character of one caption: its own face, or a fallback face for the
// characters that one lacks.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "ui/text/font.h"

namespace zel::ui {

class FontFace;

// Distinct characters one caption may ask the installed fonts about. Asking can take a
// millisecond each time; a caption naming more characters than this that its face lacks
// draws the rest from the fallback faces it has found so far, or as missing-glyph boxes.
constexpr size_t kMaxFallbackQuestions = 128;

// A character with emoji presentation comes from the colour emoji face when one has it, even
// where the caption's face has a black and white glyph for it. Otherwise the caption's face
// first. Marks and joiners stay with the face of what they attach to, so
// that a cluster or an emoji sequence is shaped whole, and a character the fallback face
// before it also has stays with it, so that a word in another script is one question. Anything
// else the caption's face lacks comes from the best face that has it, or shows as the caption
// face's missing-glyph box. Used by one thread for one caption, line after line.
class FaceChooser {
 public:
  FaceChooser(FontFace& design, const Font& font) : design_(design), font_(font) {}

  // Marks at the start of a line attach to nothing before them.
  void StartLine() { previous_ = nullptr; }
  FontFace* For(char32_t cp);

 private:
  FontFace* Choose(char32_t cp);
  FontFace* Fallback(char32_t cp);
  FontFace* Emoji(char32_t cp);
  FontFace* Ask(const Font& font, char32_t cp);
  FontFace* AlreadyFound(char32_t cp) const;

  FontFace& design_;
  const Font& font_;
  FontFace* previous_ = nullptr;
  std::unordered_map<char32_t, FontFace*> asked_;  // null: no face has it
  std::vector<FontFace*> found_;                   // fallback faces, in order of first use
};

}  // namespace zel::ui
