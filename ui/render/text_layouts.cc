/*
 * Keeps one laid-out caption per label address. For() hands it back until the id, caption, font or
 * scale differs, and Prune() stamps the entries still on the form and erases the rest.
 */
#include "ui/render/text_layouts.h"

#include <exception>

#include "ui/core/label_element.h"
#include "ui/core/user_control.h"
#include "ui/render/caption_lines.h"

namespace zel::ui {

const TextLayout& TextLayouts::For(const LabelElement& label, double scale) {
  TextLayout& layout = layouts_[&label];
  layout.used = stamp_;
  if (layout.id == label.Id() && layout.caption == label.Caption() &&
      layout.font == label.GetFont() && layout.scale == scale) {
    return layout;
  }
  layout.id = label.Id();
  layout.caption = label.Caption();
  layout.font = label.GetFont();
  layout.scale = scale;
  // The key fields are already updated, so a failed layout is remembered as null and not tried
  // again until one of them changes.
  try {
    layout.lines = LayCaption(layout.font, layout.caption, scale);
  } catch (const std::exception&) {
    // A font with no face draws no text; the label's background is still painted.
    layout.lines = nullptr;
  }
  return layout;
}

void TextLayouts::Prune(const Form& form) {
  ++stamp_;
  for (const UserControl* c : form.Controls()) {
    for (const Element* e : c->GetSurface().ZOrdered()) {
      auto it = layouts_.find(e);  // only labels were ever laid out
      if (it != layouts_.end() && it->second.id == e->Id()) it->second.used = stamp_;
    }
  }
  std::erase_if(layouts_, [&](const auto& entry) { return entry.second.used != stamp_; });
  // With 100 survivors the limit becomes 456, so Crowded() turns true at 457 entries.
  prune_limit_ = 2 * layouts_.size() + 256;
}

}  // namespace zel::ui
