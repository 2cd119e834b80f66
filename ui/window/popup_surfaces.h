// The controls' open popups shown each on a surface of its own (a window of the system, a
// host's widget) instead of laid over the frame: each is drawn by a renderer of its own, and
// whoever shows them is told when one opens, what it repainted and when it goes. A popup is
// known to the host by its serial, which no later popup reuses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/render/framebuffer.h"

namespace zel::ui {

class Form;
class Popup;
class Renderer;

class PopupSurfaces {
 public:
  // What shows the popups. Each call runs in the middle of a repaint: it may show, move or
  // hide a surface of its own, but not call back into the window.
  class Shower {
   public:
    virtual ~Shower() = default;
    // `anchor` is what it hangs from and `box` where the control placed it, both in the
    // frame's pixels (`box` may reach past the frame).
    virtual void PopupOpened(uint64_t id, const PixelBox& anchor, const PixelBox& box) = 0;
    virtual void PopupClosed(uint64_t id) = 0;
    // `rects` of `frame` (the popup's own pixels) were repainted.
    virtual void PresentPopup(uint64_t id, const Framebuffer& frame,
                              const std::vector<PixelBox>& rects) = 0;
  };

  PopupSurfaces();
  PopupSurfaces(const PopupSurfaces&) = delete;
  PopupSurfaces& operator=(const PopupSurfaces&) = delete;
  ~PopupSurfaces();

  // Reads the open popups of `form`'s controls at `scale`: tells `shower` of those that went
  // and came (bottom first), then renders each and presents what it repainted.
  void Update(const Form& form, double scale, Shower& shower);
  // Tells `shower` that every popup shown went (the window stops showing them apart).
  void CloseAll(Shower& shower);

  // Where the popup shown under `id` is, in the frame's pixels; empty when none is.
  PixelBox BoxOf(uint64_t id) const;
  // Its pixels as last rendered; null when none is shown under `id`.
  const Framebuffer* FrameOf(uint64_t id) const;

 private:
  struct Shown {
    Popup* popup = nullptr;
    uint64_t serial = 0;
    PixelBox box;
    std::unique_ptr<Renderer> renderer;
  };
  const Shown* ShownAs(uint64_t id) const;

  double scale_ = 1;
  std::vector<Shown> shown_;
};

}  // namespace zel::ui
