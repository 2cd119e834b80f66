// The hover tooltip a window shows over its frame: when the pointer has rested on an element
// with a tooltip text for kDelayMs, a box in the control's tooltip colours appears under the
// control (above it when there is no room), its left edge on the element's, with a soft shadow.
// An element with a description gets a rich tip: the text as a bold title, the description
// under it in a smaller secondary style. Long texts wrap at kWrapWidth.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/core/tooltip_colors.h"
#include "ui/render/framebuffer.h"
#include "ui/text/font.h"
#include "ui/window/tooltip_layout.h"

namespace zel::ui {

class Element;
class Surface;
struct ShapedText;

class Tooltip {
 public:
  static constexpr int64_t kDelayMs = 500;
  // 1x pixels, scaled with the frame.
  static constexpr int kGap = 2;  // between the box and what it is placed by
  static constexpr int kPaddingX = 6;
  static constexpr int kPaddingY = 4;
  static constexpr int kTitleGap = 4;     // between a rich tip's title and its description
  static constexpr int kWrapWidth = 250;  // the widest a line of text grows
  static constexpr int kShadow = 3;       // how far the shadow reaches right and below

  // The pointer moved to client pixel (x, y). Resting starts again until the tip shows.
  void PointerMoved(int x, int y, int64_t now_ms);
  // A button press hides the tip; it stays away until the pointer reaches another element.
  void ButtonPressed();
  // The pointer left the window.
  void PointerLeft();

  // Compares the element now under the pointer (after the handlers ran) with the one being
  // rested on, and shows, moves or hides the tip. `element` may be null. Elements are told
  // apart by surface and id, so one that was unloaded, hidden or covered is never the same.
  // `anchor` places a tip that shows; one without an item places it under the pointer.
  // Returns whether the tip appeared, disappeared or changed.
  bool Update(const Element* element, int64_t now_ms, int frame_width, int frame_height,
              const TooltipAnchor& anchor = {}, const TooltipColors& colors = kPlainTooltipColors);

  // When the pending tip is due, for a window that sleeps until then; nullopt if none is.
  std::optional<int64_t> DueAt() const;

  // Sizes the box and its text for a frame at `scale`; the constants above are 1x pixels.
  // Hides a shown tip, which was sized for the old scale.
  void SetScale(double scale);

  bool Visible() const { return visible_; }
  const std::string& Text() const { return text_; }
  // Empty for a plain tip.
  const std::string& Description() const { return description_; }
  // The box drawn, in frame pixels; empty while none shows.
  PixelBox Rect() const { return visible_ ? rect_ : PixelBox{}; }
  // The box with its shadow: everything the tip draws over.
  PixelBox Extent() const;

  // Draws the box over the frame whole, and its shadow where it falls inside `unshaded`
  // (areas that hold the scene's own pixels, so a shadow never darkens itself).
  void Draw(Framebuffer& frame, const std::vector<PixelBox>& unshaded) const;

 private:
  struct Target {
    const Surface* surface = nullptr;
    uint64_t id = 0;
    bool operator==(const Target&) const = default;
  };
  // One line of the box, placed from the box's top-left corner.
  struct Line {
    std::shared_ptr<const ShapedText> shaped;
    int x = 0;
    int baseline = 0;
    bool secondary = false;
  };

  void Show(const Element& element, int frame_width, int frame_height, const TooltipAnchor& anchor,
            const TooltipColors& colors);
  // Lays out `text` in `font` from `top` down; returns the bottom of its last line.
  int AddLines(const Font& font, const std::string& text, int top, int wrap, bool secondary);
  void Hide() { visible_ = false; }
  void DrawBox(Framebuffer& frame) const;
  void DrawShadow(Framebuffer& frame, const std::vector<PixelBox>& unshaded) const;
  // 1x pixels at the tip's scale.
  int Px(int pixels) const;

  Font font_{"Verdana", 8.25f, false};
  Font title_font_{"Verdana", 8.25f, true};
  Font description_font_{"Verdana", 7.5f, false};
  double scale_ = 1;
  Target target_;
  int64_t rest_since_ms_ = 0;
  bool suppressed_ = false;
  bool has_text_ = false;  // the rested-on element has a tooltip text
  bool visible_ = false;
  int pointer_x_ = 0;
  int pointer_y_ = 0;
  std::string text_;
  std::string description_;
  TooltipColors colors_ = kPlainTooltipColors;
  std::vector<Line> lines_;
  PixelBox rect_;
};

}  // namespace zel::ui
