/*
 * Breaks tip text into lines and picks the box's place. WrapText cuts the text at its own line
 * breaks, then fills lines word by word, measuring with the font. PlaceTooltip tries four tops in
 * order, then clamps.
 */
#include "ui/window/tooltip_layout.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "ui/text/text_shaper.h"

namespace zel::ui {
namespace {

// The width the font gives `line`; a line it cannot shape counts as fitting.
int WidthOf(const Font& font, std::string_view line) {
  try {
    return ShapeText(font, line)->WidestPx();
  } catch (const std::exception&) {
    return 0;
  }
}

// Keeps empty parts, so an empty text gives one; an empty `separator` would loop forever.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (size_t at = 0;;) {
    const size_t next = text.find(separator, at);
    parts.push_back(text.substr(at, next == std::string_view::npos ? next : next - at));
    if (next == std::string_view::npos) return parts;
    at = next + separator.size();
  }
}

void WrapParagraph(const Font& font, std::string_view paragraph, int max_width,
                   std::vector<std::string>& lines) {
  std::string line;
  for (std::string_view word : Split(paragraph, " ")) {
    if (word.empty()) continue;
    std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
    // The first word goes in unmeasured, so an overlong one leaves no blank line before it.
    if (!line.empty() && WidthOf(font, longer) > max_width) {
      lines.push_back(std::move(line));
      line = std::string(word);
    } else {
      line = std::move(longer);
    }
  }
  // Pushed even when empty, so a blank paragraph stays as an empty line.
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> WrapText(const Font& font, std::string_view text, int max_width) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : Split(text, "\r\n")) {
    WrapParagraph(font, paragraph, max_width, lines);
  }
  return lines;
}

PixelBox PlaceTooltip(int width, int height, const TooltipAnchor& anchor, int frame_width,
                      int frame_height, int gap) {
  const auto fits = [&](int top) { return top >= 0 && top + height <= frame_height; };
  const int tops[] = {anchor.control.y1 + gap, anchor.control.y0 - gap - height,
                      anchor.item.y1 + gap, anchor.item.y0 - gap - height};
  int y = tops[0];
  // Frame height 100, box 20, gap 2, control 70 to 90: below would end at 112, so above, at 48,
  // wins.
  for (int top : tops) {
    if (fits(top)) {
      y = top;
      break;
    }
  }
  // Taking the max last pins an oversized box to 0, where the limit is negative.
  y = std::max(0, std::min(y, frame_height - height));
  const int x = std::max(0, std::min(anchor.item.x0, frame_width - width));
  return {x, y, x + width, y + height};
}

}  // namespace zel::ui
