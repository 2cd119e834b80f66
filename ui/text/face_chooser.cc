/*
 * Picks a face for each character of a line, in order, since a choice can depend on the one before
 * it through previous_. For records that choice, and Choose ranks the candidates: colour emoji,
 * the previous face for joining characters, the caption's own face, then a fallback. Emoji and
 * ordinary lookups share the answers in asked_, and the faces found that way collect in found_.
 */
#include "ui/text/face_chooser.h"

#include <hb.h>

#include <algorithm>

#include "ui/text/emoji_presentation.h"
#include "ui/text/font_face.h"
#include "ui/text/font_fallback.h"

namespace zel::ui {
namespace {

constexpr char kEmojiFamily[] = "emoji";

bool JoinsItsBase(hb_unicode_general_category_t category) {
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

}  // namespace

FontFace* FaceChooser::For(char32_t cp) {
  previous_ = Choose(cp);
  return previous_;
}

FontFace* FaceChooser::Choose(char32_t cp) {
  if (IsEmojiPresentation(cp)) {
    if (FontFace* emoji = Emoji(cp)) return emoji;
  }
  // Nearly every character of nearly every caption: no other face to stay with.
  if ((previous_ == nullptr || previous_ == &design_) && design_.Covers(cp)) return &design_;
  const hb_unicode_general_category_t category =
      hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
  const bool joins = JoinsItsBase(category);
  // Tested before the caption's face, which may have the joiner too: a U+200D after an emoji must
  // stay in the emoji face, or the sequence is split between faces.
  if (joins && previous_ != nullptr && previous_->Covers(cp)) return previous_;
  if (design_.Covers(cp)) return &design_;
  if (joins) return previous_ != nullptr ? previous_ : &design_;
  FontFace* fallback = Fallback(cp);
  return fallback != nullptr ? fallback : &design_;
}

FontFace* FaceChooser::Fallback(char32_t cp) {
  if (previous_ != nullptr && previous_ != &design_ && previous_->Covers(cp)) return previous_;
  if (auto it = asked_.find(cp); it != asked_.end()) return it->second;
  return Ask(font_, cp);
}

FontFace* FaceChooser::Emoji(char32_t cp) {
  if (auto it = asked_.find(cp); it != asked_.end()) return it->second;
  // The configuration's emoji family names the colour face, where one is installed.
  return Ask(Font{kEmojiFamily, font_.size, false}, cp);
}

FontFace* FaceChooser::Ask(const Font& font, char32_t cp) {
  // Past the limit nothing more is recorded, so asked_ stops at 128 entries and each new character
  // is tried against found_ instead.
  if (asked_.size() >= kMaxFallbackQuestions) return AlreadyFound(cp);
  FontFace* face = FallbackFace(font, cp);
  asked_.emplace(cp, face);
  if (face != nullptr && std::find(found_.begin(), found_.end(), face) == found_.end()) {
    found_.push_back(face);
  }
  return face;
}

FontFace* FaceChooser::AlreadyFound(char32_t cp) const {
  for (FontFace* face : found_) {
    if (face->Covers(cp)) return face;
  }
  return nullptr;
}

}  // namespace zel::ui
