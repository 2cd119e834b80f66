// The hover tooltip a window shows over its frame: when the pointer has rested on an element
// with a tooltip text for kDelayMs, a small box appears below and right of the pointer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/render/framebuffer.h"
#include "ui/text/font.h"

namespace zel::ui {

class Element;
class Painter;
class Surface;

class Tooltip {
 public:
  static constexpr int64_t kDelayMs = 500;
  static constexpr int kOffsetX = 2;   // right of the pointer's hot spot
  static constexpr int kOffsetY = 20;  // under it, clear of an arrow cursor
  static constexpr int kPaddingX = 3;
  static constexpr int kPaddingY = 1;

  // The pointer moved to client pixel (x, y). Resting starts again until the tip shows.
  void PointerMoved(int x, int y, int64_t now_ms);
  // A button press hides the tip; it stays away until the pointer reaches another element.
  void ButtonPressed();
  // The pointer left the window.
  void PointerLeft();

  // Compares the element now under the pointer (after the handlers ran) with the one being
  // rested on, and shows, moves or hides the tip. `element` may be null. Elements are told
  // apart by surface and id, so one that was unloaded, hidden or covered is never the same.
  // Returns whether the tip appeared, disappeared or changed.
  bool Update(const Element* element, int64_t now_ms, int frame_width, int frame_height);

  // When the pending tip is due, for a window that sleeps until then; nullopt if none is.
  std::optional<int64_t> DueAt() const;

  // Sizes the box and its text for a frame at `scale`; the constants above are 1x pixels.
  // Hides a shown tip, which was sized for the old scale.
  void SetScale(double scale);

  bool Visible() const { return visible_; }
  const std::string& Text() const { return text_; }
  PixelBox Rect() const { return visible_ ? rect_ : PixelBox{}; }

  // Draws the box over the frame, clipped to `clip`.
  void Draw(Framebuffer& frame, const PixelBox& clip) const;
  // The same through a painter whose origin is the frame's top-left corner.
  void Draw(Painter& painter) const;

 private:
  struct Target {
    const Surface* surface = nullptr;
    uint64_t id = 0;
    bool operator==(const Target&) const = default;
  };

  void Show(const std::string& text, int frame_width, int frame_height);
  void Hide() { visible_ = false; }
  // 1x pixels at the tip's scale.
  int Px(int pixels) const;

  Font font_{"Verdana", 8.25f, false};
  double scale_ = 1;
  Target target_;
  int64_t rest_since_ms_ = 0;
  bool suppressed_ = false;
  bool has_text_ = false;  // the rested-on element has a tooltip text
  bool visible_ = false;
  int pointer_x_ = 0;
  int pointer_y_ = 0;
  std::string text_;
  PixelBox rect_;
};

}  // namespace zel::ui
