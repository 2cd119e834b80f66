// Draws into a framebuffer through a current origin and clip, so that nothing that paints
// has to carry offsets and clip rectangles by hand. Coordinates given to the drawing calls are
// pixels relative to the origin; every call touches only pixels inside the clip.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "ui/core/image_element.h"
#include "ui/data/geometry.h"
#include "ui/pictures/picture.h"
#include "ui/render/framebuffer.h"

namespace zel::ui {

class Picture;
struct ShapedLine;

class Painter {
 public:
  explicit Painter(Framebuffer& frame);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Keeps the current state and puts it back when it goes out of scope, so that a part of the
  // drawing can move the origin and narrow the clip without undoing that itself.
  class Saver {
   public:
    explicit Saver(Painter& painter) : painter_(painter) { painter_.Save(); }
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;
    ~Saver() { painter_.Restore(); }

   private:
    Painter& painter_;
  };

  // Pushes the current state; Restore() pops it. Prefer a Saver, which cannot forget.
  void Save();
  void Restore();

  // Moves the origin by (dx, dy) pixels.
  void Translate(int dx, int dy);
  // Narrows the clip to `rect`, in pixels from the origin.
  void ClipTo(const PixelBox& rect);
  // Starts again from the frame's top-left corner with the whole frame as the clip.
  void Reset();

  // The clip in pixels from the origin, and in frame pixels.
  PixelBox Clip() const;
  const PixelBox& FrameClip() const { return state_.clip; }
  bool ClipEmpty() const { return state_.clip.Empty(); }
  int OriginX() const { return state_.origin_x; }
  int OriginY() const { return state_.origin_y; }

  // How many pixels each way a 1x pixel becomes; twips map to pixels through it. Changing it
  // forgets the pictures resampled for the old one.
  void SetScale(double scale);
  double Scale() const { return scale_; }
  // The pixels, from the origin, that a rectangle in twips covers at the painter's scale.
  PixelBox ToPixels(const Bounds& twips) const;
  // Where a picture lands whose top-left is at (x, y) and which is not stretched: its 1x size
  // times the scale.
  PixelBox PictureBox(const Picture& picture, int x, int y) const;

  void Fill(const PixelBox& rect, uint32_t pixel);
  // The picture at its own size with its top-left pixel at (x, y).
  void DrawPicture(const Picture& picture, int x, int y);
  // The picture scaled to `dest`, pixel by pixel.
  void DrawPictureScaled(const Picture& picture, const PixelBox& dest);
  // A picture at the painter's scale: stretched to `dest`, or else at PictureBox(dest.x0,
  // dest.y0), fitted to `dest` when that is a pixel wider or narrower. At scale 1 exactly as the
  // two calls above; otherwise the picture's drawing of the density that suits the scale, resampled
  // with a filter when it does not fit as it is. A look other than kNormal draws that drawing in
  // the look (ui/pixels/picture_look.h).
  void DrawImage(const PicturePtr& picture, const PixelBox& dest, bool stretch,
                 PictureLook look = PictureLook::kNormal,
                 const std::optional<Tone>& tone = std::nullopt);
  // One shaped line of text in `ink` (colour glyphs keep their colours), its start at x with
  // the baseline at y.
  void DrawTextLine(const ShapedLine& line, int x, int baseline, uint32_t ink);

  Framebuffer& Frame() { return frame_; }

 private:
  struct State {
    int origin_x = 0;
    int origin_y = 0;
    PixelBox clip;  // frame pixels, always inside the frame
  };

  PixelBox ToFrame(const PixelBox& r) const {
    return {r.x0 + state_.origin_x, r.y0 + state_.origin_y, r.x1 + state_.origin_x,
            r.y1 + state_.origin_y};
  }

  // A drawing resampled to a size, kept while its picture lives on.
  struct Resampled {
    PicturePtr owner;  // keeps the source's address from being reused by another picture
    PicturePtr keep;
    PicturePtr pixels;
  };
  using ResampleKey = std::tuple<const Picture*, int, int>;
  // Past this many resampled drawings the cache starts afresh.
  static constexpr size_t kMaxResampled = 512;

  // A drawing in another look, kept while its picture lives on.
  struct Looked {
    PicturePtr owner;
    PicturePtr pixels;
  };
  // The tone's presence and its two colours.
  using LookKey = std::tuple<const Picture*, int, int, PictureLook, bool, Color, Color>;

  const Picture& InLookFor(const PicturePtr& owner, const Picture& drawing, PictureLook look,
                           const std::optional<Tone>& tone);
  const Picture& ResampledFor(const PicturePtr& owner, const Picture::Choice& choice, int width,
                              int height);
  // `drawing` of `owner` at `box`, or fitted to the pixels its non-stretched `element` covers
  // when rounding made them a pixel wider or narrower (ui/render/piece_fit.h).
  void DrawPiece(const PicturePtr& owner, const Picture& drawing, const PixelBox& box,
                 const PixelBox& element, PictureLook look, const std::optional<Tone>& tone);
  const Picture& FittedFor(const PicturePtr& owner, const Picture& drawing, int width, int height);

  Framebuffer& frame_;
  State state_;
  double scale_ = 1;
  std::vector<State> saved_;
  std::vector<int> columns_;  // scratch for scaled pictures, kept to spare allocations
  std::map<ResampleKey, Resampled> resampled_;
  std::map<LookKey, Looked> looked_;
  std::map<ResampleKey, Looked> fitted_;
};

}  // namespace zel::ui
