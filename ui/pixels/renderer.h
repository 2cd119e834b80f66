// Composites a form and its controls into a framebuffer, repainting only what changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/model/font.h"
#include "ui/pixels/framebuffer.h"
#include "ui/model/geometry.h"

namespace zel::ui {

class Element;
class Form;
struct ShapedText;
class ImageElement;
class LabelElement;
class UserControl;

// The one conversion from twips to pixels: an edge at t twips lies at pixel floor(t/15 + 0.5).
// Values beyond +-2^28 pixels are clamped there, and NaN maps to 0.
int TwipsToPixel(float twips);
// The pixels a rectangle covers: from its left edge's pixel to its right edge's, exclusive.
PixelRect ToPixelRect(const Bounds& bounds);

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
  // so that a window can present just those. Clears the surfaces' dirty areas.
  const std::vector<PixelRect>& Render();
  // Asks for a repaint of a client rectangle at the next Render(), for a window that drew
  // something of its own over the frame and has taken it away.
  void Invalidate(const PixelRect& rect);
  void InvalidateAll() { full_ = true; }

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
  struct TextLayout {
    uint64_t id = 0;  // the element's id: a freed element's address may come back
    std::string caption;
    Font font;
    std::shared_ptr<const ShapedText> shaped;  // null when no face could be found for the font
    uint64_t used = 0;
  };

  bool LayoutChanged();
  void CollectDirty();
  void AddDirty(const PixelRect& rect);
  // What one control paints in the clip being painted: its rectangle, the part of the clip
  // inside it, and its elements that may touch that part, top first, down to the topmost
  // opaque picture that covers all of it (when `covered`).
  struct Layer {
    PixelRect box;
    PixelRect clip;
    std::vector<const Element*> elements;
    bool covered = false;
  };

  // The frame pixels an element can paint (for an image, where its picture lands; empty when
  // it has none) and whether it paints every one of them opaquely.
  struct PaintedArea {
    PixelRect area;
    bool opaque = false;
  };
  // Opaque pictures above kept per clip to hide the elements under them: enough for the
  // pieces of a lit button or block, few enough to test each element against cheaply.
  static constexpr size_t kMaxOpaqueAbove = 16;

  void Paint(const PixelRect& clip);
  void CollectLayer(const UserControl& control, Layer& layer);
  static PaintedArea AreaOf(const Element& e, const PixelRect& box);
  void PaintLayer(const UserControl& control, const Layer& layer);
  void PaintImage(const ImageElement& image, int ox, int oy, const PixelRect& clip);
  void PaintLabel(const LabelElement& label, int ox, int oy, const PixelRect& clip);
  const TextLayout& LayoutFor(const LabelElement& label);
  // Drops the layouts of labels that no longer exist.
  void PruneLayouts();

  const Form& form_;
  Framebuffer frame_;
  bool full_ = true;
  uint64_t form_revision_ = 0;
  std::vector<ControlState> controls_;
  std::vector<PixelRect> pending_;       // from Invalidate(), client pixels
  std::vector<PixelRect> dirty_;         // what this Render() repaints
  std::vector<int> columns_;             // scratch for scaled pictures
  std::vector<Layer> layers_;            // scratch, one per control, kept to spare allocations
  std::vector<PixelRect> opaque_above_;  // scratch for CollectLayer
  std::unordered_map<const LabelElement*, TextLayout> layouts_;
  uint64_t stamp_ = 0;
  size_t prune_limit_ = 256;  // layouts kept before a partial frame prunes too
};

}  // namespace zel::ui
