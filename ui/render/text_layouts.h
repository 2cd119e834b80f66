// The lines and widths of each label's caption, kept between frames so that a repaint shapes
// no text that has not changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/text/font.h"

namespace zel::ui {

class Element;
class Form;
class LabelElement;
struct CaptionLayout;

struct TextLayout {
  uint64_t id = 0;  // the element's id: a freed element's address may come back
  std::string caption;
  Font font;
  double scale = 1;
  std::shared_ptr<const CaptionLayout> lines;  // null when no face could be found for the font
  uint64_t used = 0;
};

class TextLayouts {
 public:
  // The label's layout at `scale`, made again when its caption, font or the scale changed
  // since the last call.
  const TextLayout& For(const LabelElement& label, double scale);
  // Whether enough layouts piled up since the last Prune() to be worth pruning.
  bool Crowded() const { return layouts_.size() > prune_limit_; }
  // Drops the layouts of labels that are no longer on any control of the form.
  void Prune(const Form& form);
  size_t Size() const { return layouts_.size(); }

 private:
  std::unordered_map<const Element*, TextLayout> layouts_;
  uint64_t stamp_ = 0;
  size_t prune_limit_ = 256;  // layouts kept before a partial frame prunes too
};

}  // namespace zel::ui
