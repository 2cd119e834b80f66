// Lays the controls' overlay marks (ui/model/overlay_mark.h) over a rendered frame, the way
// the tooltip overlay lays the tip: marks that changed or went have the scene put back what
// they covered, and a mark is drawn again wherever the scene repainted under it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ui/core/overlay_mark.h"
#include "ui/render/framebuffer.h"
#include "ui/text/font.h"

namespace zel::ui {

class Form;
class Painter;
class UserControl;

class MarkOverlay {
 public:
  static constexpr int kBadgePaddingX = 3;

  // The size in twips a badge with `text` takes at 1x: the text with its padding and border,
  // never narrower than it is high, so that a one-letter badge reads as a badge.
  static Bounds BadgeSize(const std::string& text);

  // Before the scene renders: reads every control's marks, placed for a frame at `scale`,
  // and returns the areas the frame must take back from the scene because the marks drawn
  // there last changed or went.
  std::vector<PixelBox> Update(const Form& form, double scale = 1);
  // After the scene rendered the areas in `present`: draws the marks that are new or that the
  // scene painted over, and adds what it drew to `present`.
  void Overlay(Framebuffer& frame, std::vector<PixelBox>& present);

  struct Placed {
    OverlayMark mark;
    PixelBox rect;  // frame pixels
    int line = 1;   // pixels each line of a ring or a badge's border is thick
    bool operator==(const Placed&) const = default;
  };
  const std::vector<Placed>& Marks() const { return now_; }

  // A pixel of a badge's rounded corners, from the badge's top-left: the badge's colour there
  // and how much of the pixel it covers over the scene.
  struct CornerPixel {
    int x = 0;
    int y = 0;
    uint32_t inside = 0;
    double cover = 0;
  };

 private:
  // A badge as drawn over any scene: everything but its corners, and how to blend those. A
  // badge whose text reaches into a corner is drawn step by step.
  struct Picture {
    Framebuffer body;
    std::vector<CornerPixel> corners;
    bool whole = true;  // the body holds the text, and no glyph touches a corner
  };
  using PictureKey = std::tuple<std::string, uint32_t, uint32_t, int, int, int>;

  // One control's marks as last read, and where they were placed.
  struct Source {
    const UserControl* control = nullptr;
    PixelBox box;
    OverlayMarks marks;
    std::vector<Placed> placed;
  };

  Placed Place(const OverlayMark& mark, int x0, int y0, double scale) const;
  const std::vector<Placed>& PlacedFor(const UserControl* control, const PixelBox& box,
                                       OverlayMarks marks);
  void Draw(Framebuffer& frame, Painter& painter, const Placed& placed);
  const Picture& PictureOf(const Placed& placed);

  static const Font& BadgeFont();

  double scale_ = 1;
  std::vector<Placed> now_;
  std::vector<Placed> drawn_;
  bool changed_ = false;
  // Showing, hiding and showing again the same badges places and draws none of them anew.
  double sources_scale_ = 0;
  std::vector<Source> sources_;
  double pictures_scale_ = 0;
  std::map<PictureKey, Picture> pictures_;
  std::vector<uint32_t> corner_scene_;  // scratch, kept to spare an allocation a badge
};

}  // namespace zel::ui
