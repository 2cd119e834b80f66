// Draws into a framebuffer through a current origin and clip, so that nothing that paints
// has to carry offsets and clip rectangles by hand. Coordinates given to the drawing calls are
// pixels relative to the origin; every call touches only pixels inside the clip.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/pixels/framebuffer.h"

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
  void ClipTo(const PixelRect& rect);
  // Starts again from the frame's top-left corner with the whole frame as the clip.
  void Reset();

  // The clip in pixels from the origin, and in frame pixels.
  PixelRect Clip() const;
  const PixelRect& FrameClip() const { return state_.clip; }
  bool ClipEmpty() const { return state_.clip.Empty(); }
  int OriginX() const { return state_.origin_x; }
  int OriginY() const { return state_.origin_y; }

  void Fill(const PixelRect& rect, uint32_t pixel);
  // The picture at its own size with its top-left pixel at (x, y).
  void DrawPicture(const Picture& picture, int x, int y);
  // The picture scaled to `dest`.
  void DrawPictureScaled(const Picture& picture, const PixelRect& dest);
  // One shaped line of text in `ink` (colour glyphs keep their colours), its start at x with
  // the baseline at y.
  void DrawTextLine(const ShapedLine& line, int x, int baseline, uint32_t ink);

  Framebuffer& Frame() { return frame_; }

 private:
  struct State {
    int origin_x = 0;
    int origin_y = 0;
    PixelRect clip;  // frame pixels, always inside the frame
  };

  PixelRect ToFrame(const PixelRect& r) const {
    return {r.x0 + state_.origin_x, r.y0 + state_.origin_y, r.x1 + state_.origin_x,
            r.y1 + state_.origin_y};
  }

  Framebuffer& frame_;
  State state_;
  std::vector<State> saved_;
  std::vector<int> columns_;  // scratch for scaled pictures, kept to spare allocations
};

}  // namespace zel::ui
