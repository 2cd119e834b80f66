// Characters that are shown as emoji unless asked otherwise: a text face that happens to have
// a black and white glyph for one is passed over for a colour emoji face.
#pragma once

namespace zel::ui {

// Whether the character has the Unicode Emoji_Presentation property (UTS #51).
bool IsEmojiPresentation(char32_t cp);

}  // namespace zel::ui
