// Lays the controls' open popups over a rendered frame, the way the tooltip overlay lays the
// tip: each popup is drawn by a renderer of its own (it is a form of its own), and copied over
// the frame, clipped to it, with a soft shadow, wherever it is new, it changed or the scene was
// repainted under it. A popup that went or moved has the scene put back what it covered.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/render/framebuffer.h"

namespace zel::ui {

class Form;
class Popup;
class Renderer;

class PopupOverlay {
 public:
  PopupOverlay();
  ~PopupOverlay();

  // Before the scene renders: reads the open popups, placed for a frame at `scale`, and
  // returns the areas the scene must paint afresh (where popups went, and under new ones).
  std::vector<PixelBox> Update(const Form& form, double scale);
  // After the scene rendered `scene`: draws the popups that are new, that changed or that the
  // scene painted over, and adds what it drew to `present`.
  void Overlay(Framebuffer& frame, const std::vector<PixelBox>& scene,
               std::vector<PixelBox>& present);

  // The shadow's width in pixels at `scale`.
  static int ShadowWidth(double scale);

 private:
  struct Shown {
    Popup* popup = nullptr;
    uint64_t serial = 0;
    PixelBox box;  // frame pixels
    std::unique_ptr<Renderer> renderer;
    bool fresh = true;
  };
  PixelBox Outer(const Shown& shown) const;
  void DrawShadow(Framebuffer& frame, const PixelBox& box, const PixelBox& clip) const;

  double scale_ = 1;
  std::vector<Shown> shown_;
};

}  // namespace zel::ui
