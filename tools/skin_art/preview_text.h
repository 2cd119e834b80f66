// Text for the preview, through fontconfig and FreeType as the control itself draws it.
#pragma once

#include <memory>
#include <string_view>

#include "tools/skin_art/canvas.h"

namespace zel::art {

class PreviewFont {
 public:
  PreviewFont(const char* family, int pixel_size);
  ~PreviewFont();
  PreviewFont(const PreviewFont&) = delete;
  PreviewFont& operator=(const PreviewFont&) = delete;

  int Measure(std::string_view utf8) const;
  // Draws with the top of the line box at `top`.
  void Draw(Canvas& canvas, int x, int top, std::string_view utf8, Rgba color) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zel::art
