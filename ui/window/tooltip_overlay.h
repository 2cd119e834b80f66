// Keeps the hover tooltip over a rendered frame: decides after each dispatch whether the tip
// shows, moves or goes, has the scene put back what an old tip covered, and lays the tip over
// the frame again wherever the scene was repainted under it. How the box looks is the
// tooltip's own business (tooltip.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/render/framebuffer.h"
#include "ui/window/tooltip.h"

namespace zel::ui {

class Element;

class TooltipOverlay {
 public:
  Tooltip& Tip() { return tooltip_; }
  const Tooltip& Tip() const { return tooltip_; }

  // Before the scene renders: brings the tip up to date for the element now under the pointer
  // (nullptr for none) and returns the area the frame must take back from the scene because
  // the tip drawn there last moved, changed or went; empty if none.
  // `anchor` and `colors` are those of the element's control, for a tip that shows.
  PixelBox Update(const Element* under, int64_t now_ms, int frame_width, int frame_height,
                  const TooltipAnchor& anchor = {},
                  const TooltipColors& colors = kPlainTooltipColors);
  // After the scene rendered the areas in `present`: draws the tip over the frame if it is
  // new or the scene painted over it, and adds what it drew to `present`.
  void Overlay(Framebuffer& frame, std::vector<PixelBox>& present);

 private:
  bool Changed() const;

  Tooltip tooltip_;
  PixelBox drawn_;  // where the tip and its shadow were last drawn over the frame
  std::string drawn_text_;
  std::string drawn_description_;
};

}  // namespace zel::ui
