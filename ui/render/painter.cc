/*
 * Turns drawing calls given relative to a movable origin into framebuffer calls in frame pixels,
 * limited by the current clip. At scale 1 an image is drawn from its own pixels; at other scales
 * DrawImage picks a density, resamples it if needed, fits it to its element and applies the look.
 * Results are cached in one map per step, keyed by source address and size and checked against the
 * owning picture. A reference returned by those lookups lasts only as long as its entry.
 */
#include "ui/render/painter.h"

#include <cmath>

#include "ui/pictures/picture.h"
#include "ui/pictures/resample.h"
#include "ui/render/glyph_run.h"
#include "ui/render/picture_look.h"
#include "ui/render/piece_fit.h"
#include "ui/render/renderer.h"
#include "ui/render/shared_resamples.h"

namespace zel::ui {

Painter::Painter(Framebuffer& frame) : frame_(frame) { Reset(); }

void Painter::Save() { saved_.push_back(state_); }

void Painter::Restore() {
  if (saved_.empty()) return;  // unbalanced: keep drawing with what is current
  state_ = saved_.back();
  saved_.pop_back();
}

// The clip stays where it is, being kept in frame pixels: on a fresh frame 100 pixels wide,
// Translate(10, 0) makes Clip() run from -10 to 90 in x.
void Painter::Translate(int dx, int dy) {
  state_.origin_x += dx;
  state_.origin_y += dy;
}

// The rectangle is read against the origin of this moment, so a Translate meant to place it must
// come first. The clip can only shrink here; Restore or Reset widens it again.
void Painter::ClipTo(const PixelBox& rect) { state_.clip = state_.clip.Intersect(ToFrame(rect)); }

// The bounds are read now, so the clip follows a resized frame only once this runs again. Scale
// and caches are kept.
void Painter::Reset() {
  state_ = State{0, 0, frame_.Bounds()};
  saved_.clear();
}

PixelBox Painter::Clip() const {
  const PixelBox& c = state_.clip;
  return {c.x0 - state_.origin_x, c.y0 - state_.origin_y, c.x1 - state_.origin_x,
          c.y1 - state_.origin_y};
}

void Painter::Fill(const PixelBox& rect, uint32_t pixel) {
  // Framebuffer::Fill takes no clip, unlike the picture calls, so the box is cut down first.
  frame_.Fill(ToFrame(rect).Intersect(state_.clip), pixel);
}

void Painter::DrawPicture(const Picture& picture, int x, int y) {
  frame_.DrawPicture(picture, x + state_.origin_x, y + state_.origin_y, state_.clip);
}

void Painter::DrawPictureScaled(const Picture& picture, const PixelBox& dest) {
  frame_.DrawPictureScaled(picture, ToFrame(dest), state_.clip, columns_);
}

void Painter::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  // Looks and fits are keyed by the address of their source, which may be a resampled drawing, so
  // all three maps go together.
  resampled_.clear();
  looked_.clear();
  fitted_.clear();
}

PixelBox Painter::ToPixels(const Bounds& twips) const { return ToPixelBox(twips, scale_); }

PixelBox Painter::PictureBox(const Picture& picture, int x, int y) const {
  if (scale_ == 1) return {x, y, x + picture.Width(), y + picture.Height()};
  // Halves round away from zero: 10 pixels at scale 1.25 are 12.5 and become 13.
  return {x, y, x + static_cast<int>(std::lround(picture.Width() * scale_)),
          y + static_cast<int>(std::lround(picture.Height() * scale_))};
}

void Painter::DrawImage(const PicturePtr& picture, const PixelBox& dest, bool stretch,
                        PictureLook look, const std::optional<Tone>& tone) {
  if (!picture) return;
  // Without stretching, only the corner of `dest` counts at this scale.
  if (scale_ == 1) {
    const Picture& drawing = InLookFor(picture, *picture, look, tone);
    if (stretch) {
      DrawPictureScaled(drawing, dest);
    } else {
      DrawPicture(drawing, dest.x0, dest.y0);
    }
    return;
  }
  const PixelBox box = stretch ? dest : PictureBox(*picture, dest.x0, dest.y0);
  // Tested before a density is chosen, so a picture outside the clip costs no resampling.
  if (box.Empty() || ToFrame(box).Intersect(state_.clip).Empty()) return;
  const Picture::Choice choice = picture->BestFor(scale_);
  const Picture& drawing = *choice.pixels;
  if (drawing.Width() == box.Width() && drawing.Height() == box.Height()) {
    // A stretched piece passes its own box as the element, so FittedBox returns it unchanged.
    DrawPiece(picture, drawing, box, stretch ? box : dest, look, tone);
  } else if (stretch && choice.density == scale_) {
    // Drawn for this density, only stretched as the layout asks: as at 1x.
    DrawPictureScaled(InLookFor(picture, drawing, look, tone), box);
  } else {
    // Each lookup changes only its own map, so the resampled reference stays valid while DrawPiece
    // fills the other two.
    DrawPiece(picture, ResampledFor(picture, choice, box.Width(), box.Height()), box,
              stretch ? box : dest, look, tone);
  }
}

void Painter::DrawPiece(const PicturePtr& owner, const Picture& drawing, const PixelBox& box,
                        const PixelBox& element, PictureLook look,
                        const std::optional<Tone>& tone) {
  const PixelBox fitted = FittedBox(box, element);
  if (fitted == box) {
    DrawPicture(InLookFor(owner, drawing, look, tone), box.x0, box.y0);
    return;
  }
  // A drawing 13 wide in an element 12 wide takes columns 0 to 5 and 7 to 12, dropping column 6.
  DrawPicture(
      InLookFor(owner, FittedFor(owner, drawing, fitted.Width(), fitted.Height()), look, tone),
      fitted.x0, fitted.y0);
}

const Picture& Painter::FittedFor(const PicturePtr& owner, const Picture& drawing, int width,
                                  int height) {
  const ResampleKey key{&drawing, width, height};
  auto it = fitted_.find(key);
  if (it != fitted_.end() && it->second.owner == owner) return *it->second.pixels;
  if (fitted_.size() >= kMaxResampled) fitted_.clear();
  // Assigning replaces an entry another owner left under this key, where a plain insert would keep
  // the old pixels.
  it = fitted_.insert_or_assign(key, Looked{owner, FitKeepingEdges(drawing, width, height)}).first;
  return *it->second.pixels;
}

const Picture& Painter::InLookFor(const PicturePtr& owner, const Picture& drawing, PictureLook look,
                                  const std::optional<Tone>& tone) {
  if (look == PictureLook::kNormal && !tone) return drawing;
  // The size is part of the key: a resampled drawing forgotten may leave its address to
  // another size of the same picture.
  const LookKey key{&drawing,         drawing.Width(),        drawing.Height(),     look,
                    tone.has_value(), tone ? tone->light : 0, tone ? tone->dark : 0};
  auto it = looked_.find(key);
  if (it != looked_.end() && it->second.owner == owner) return *it->second.pixels;
  if (looked_.size() >= kMaxResampled) looked_.clear();
  it = looked_.insert_or_assign(key, Looked{owner, InLook(drawing, look, tone)}).first;
  return *it->second.pixels;
}

const Picture& Painter::ResampledFor(const PicturePtr& owner, const Picture::Choice& choice,
                                     int width, int height) {
  const ResampleKey key{choice.pixels, width, height};
  auto it = resampled_.find(key);
  if (it != resampled_.end() && it->second.owner == owner) return *it->second.pixels;
  // Clearing may free drawings returned earlier, so a caller has to finish with one before the
  // next lookup here.
  if (resampled_.size() >= kMaxResampled) resampled_.clear();
  Resampled entry{owner, choice.keep, SharedResample(owner, *choice.pixels, width, height)};
  it = resampled_.insert_or_assign(key, std::move(entry)).first;
  return *it->second.pixels;
}

// The pen advances in 1/64 pixel as the measurer's widths do, and each glyph lands on the
// whole pixel nearest its pen position, so drawn text is exactly as wide as measured text.
void Painter::DrawTextLine(const ShapedLine& line, int x, int baseline, uint32_t ink) {
  // The origin is whole pixels, so it never changes the rounding: a glyph at x_64 = 96, or 1.5
  // pixels, gets (96 + 32) >> 6 = 2 wherever the line starts.
  DrawShapedLine(frame_, line, x + state_.origin_x, baseline + state_.origin_y, ink, state_.clip);
}

}  // namespace zel::ui
