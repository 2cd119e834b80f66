// Composites a form and its controls into a framebuffer, repainting only what changed.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/data/geometry.h"
#include "ui/render/framebuffer.h"
#include "ui/render/painter.h"
#include "ui/render/text_layouts.h"

namespace zel::ui {

class Element;
class Form;
class UserControl;

// The one conversion from twips to pixels: on a surface at `scale` (1 for 96 DPI, 2 for twice
// the pixels each way) an edge at t twips lies at pixel floor(t * scale / 15 + 0.5).
// Values beyond +-2^28 pixels are clamped there, and NaN maps to 0.
int TwipsToPixel(float twips, double scale = 1);
// The pixels a rectangle covers: from its left edge's pixel to its right edge's, exclusive.
PixelBox ToPixelBox(const Bounds& bounds, double scale = 1);

// The scales a surface can be drawn at: 1 and up to 4 times the pixels each way.
inline constexpr double kMinScale = 1;
inline constexpr double kMaxScale = 4;
// Whether `scale` is one of them (NaN is not).
bool IsValidScale(double scale);

// One renderer per form: it consumes (clears) the dirty areas of the form's controls.
class Renderer {
 public:
  explicit Renderer(const Form& form);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Brings the frame up to date: the whole frame the first time and whenever the form or a
  // control's placement or colours change, otherwise only the dirty areas the controls'
  // surfaces recorded. Returns the repainted rectangles (disjoint; empty when nothing changed)
  // so that a window can present just those. Clears the surfaces' dirty areas. A form whose
  // frame would pass kMaxFrameBytes raises kErrInvalidArgument, and the old frame stays.
  const std::vector<PixelBox>& Render();
  // Asks for a repaint of a client rectangle at the next Render(), for a window that drew
  // something of its own over the frame and has taken it away.
  void Invalidate(const PixelBox& rect);
  void InvalidateAll() { full_ = true; }

  // Draws at `scale` from the next Render() on (the whole frame again when it changes); the
  // layout stays in twips. Raises kErrInvalidArgument outside IsValidScale.
  void SetScale(double scale);
  double Scale() const { return scale_; }

  const Framebuffer& Frame() const { return frame_; }
  // For window overlays (tooltips) drawn over the composited frame.
  Framebuffer& MutableFrame() { return frame_; }

 private:
  struct ControlState {
    const UserControl* control;
    float left, top, width, height;
    uint32_t back_color;
    bool operator==(const ControlState&) const = default;
  };

  bool LayoutChanged();
  void CollectDirty();
  void AddDirty(const PixelBox& rect);
  // What one control paints in the clip being painted: its rectangle, the part of the clip
  // inside it, and its elements that may touch that part, top first, down to the topmost
  // opaque picture that covers all of it (when `covered`).
  struct Layer {
    PixelBox box;
    PixelBox clip;
    std::vector<const Element*> elements;
    bool covered = false;
  };

  // Opaque pictures above kept per clip to hide the elements under them: enough for the
  // pieces of a lit button or block, few enough to test each element against cheaply.
  static constexpr size_t kMaxOpaqueAbove = 16;

  void Paint(const PixelBox& clip);
  void CollectLayer(const UserControl& control, Layer& layer);
  void PaintFormBackground(const PixelBox& clip, size_t first_layer);
  void PaintLayer(const UserControl& control, const Layer& layer);

  const Form& form_;
  Framebuffer frame_;
  Painter painter_;  // draws into frame_
  double scale_ = 1;
  bool full_ = true;
  uint64_t form_revision_ = 0;
  std::vector<ControlState> controls_;
  std::vector<PixelBox> pending_;       // from Invalidate(), client pixels
  std::vector<PixelBox> dirty_;         // what this Render() repaints
  std::vector<Layer> layers_;           // scratch, one per control, kept to spare allocations
  std::vector<PixelBox> opaque_above_;  // scratch for CollectLayer
  TextLayouts layouts_;
};

}  // namespace zel::ui
