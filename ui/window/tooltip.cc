/*
 * Decides when an element's tip shows, lays out its text and paints it. The pointer calls record
 * position, rest time and suppression; Update, given the element under the pointer and the time,
 * shows, refreshes or hides the tip and returns whether a repaint is needed. Show does the layout
 * once, storing the box in rect_ and the lines relative to its corner, and Extent and Draw work
 * from that. While a tip is pending, DueAt says when Update should run again.
 */
#include "ui/window/tooltip.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "ui/core/element.h"
#include "ui/render/painter.h"
#include "ui/render/system_colors.h"
#include "ui/text/font_face.h"
#include "ui/text/text_shaper.h"
#include "ui/window/clock.h"

namespace zel::ui {
namespace {

// Null stands for both no element and an empty tip, so Update has one case to test.
const std::string* TipOf(const Element* e) {
  if (!e) return nullptr;
  const std::string& tip = e->ToolTipText();
  return tip.empty() ? nullptr : &tip;
}

std::shared_ptr<const ShapedText> ShapedOr(const Font& font, const std::string& text) {
  try {
    return ShapeText(font, text);
  } catch (const std::exception&) {
    return nullptr;  // the box still shows, without that line, rather than failing the repaint
  }
}

// Goes from one colour to the other in whole steps and makes the result opaque: a channel going
// from 0 to 200 is 50 at step 1 of 4. Without steps it gives the first colour rather than divide
// by zero.
uint32_t Mix(uint32_t from, uint32_t to, int step, int steps) {
  if (steps <= 0) return from;
  const auto channel = [&](int shift) {
    const int a = static_cast<int>((from >> shift) & 0xFFu);
    const int b = static_cast<int>((to >> shift) & 0xFFu);
    return static_cast<uint32_t>(a + (b - a) * step / steps) << shift;
  };
  return 0xFF000000u | channel(0) | channel(8) | channel(16);
}

// An alpha of 0 leaves the pixel as it is and 255 makes it black; the top byte is kept either way.
uint32_t Darken(uint32_t pixel, int alpha) {
  const auto channel = [&](int shift) {
    const uint32_t c = (pixel >> shift) & 0xFFu;
    return (c * static_cast<uint32_t>(255 - alpha) / 255u) << shift;
  };
  return (pixel & 0xFF000000u) | channel(0) | channel(8) | channel(16);
}

}  // namespace

void Tooltip::PointerMoved(int x, int y, int64_t now_ms) {
  pointer_x_ = x;
  pointer_y_ = y;
  // Each move restarts the wait while no tip is up. A tip already showing stays where it is.
  if (!visible_) rest_since_ms_ = now_ms;
}

void Tooltip::ButtonPressed() {
  Hide();
  // Holds the tip back until Update sees another target, so resting on after a click does not
  // bring it up again.
  suppressed_ = true;
}

void Tooltip::PointerLeft() {
  Hide();
  // With the target cleared, coming back to the same element counts as a change and starts a new
  // wait.
  target_ = {};
  has_text_ = false;
}

bool Tooltip::Update(const Element* element, int64_t now_ms, int frame_width, int frame_height,
                     const TooltipAnchor& anchor, const TooltipColors& colors) {
  // Taken before any Hide, so a tip that goes away during this call is still reported as a change.
  const bool was_visible = visible_;
  // Compared by owner and id rather than by element pointer, so another element object with the
  // same owner and id continues the same tip.
  const Target now = element ? Target{&element->Owner(), element->Id()} : Target{};
  if (!(now == target_)) {
    Hide();
    target_ = now;
    rest_since_ms_ = now_ms;
    suppressed_ = false;
  }
  const std::string* tip = TipOf(element);
  has_text_ = tip != nullptr;
  if (!tip) {
    Hide();
    return was_visible;
  }
  if (visible_) {
    if (*tip == text_ && element->ToolTipDescription() == description_) return false;
    // The text changed under a shown tip.
    Show(*element, frame_width, frame_height, anchor, colors);
    return true;
  }
  // Still waiting or held back. was_visible is true here just when the change of target hid a tip,
  // and that needs a repaint.
  if (suppressed_ || now_ms - rest_since_ms_ < kDelayMs) return was_visible;
  Show(*element, frame_width, frame_height, anchor, colors);
  return true;
}

std::optional<int64_t> Tooltip::DueAt() const {
  // In these states the passing of time alone brings up no tip, so there is nothing to wake for.
  if (visible_ || suppressed_ || !has_text_) return std::nullopt;
  return ClockAfter(rest_since_ms_, kDelayMs);
}

void Tooltip::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  // The box and lines were laid out in pixels of the old scale, so they cannot be kept.
  Hide();
}

int Tooltip::Px(int pixels) const {
  // Rounds to the nearest pixel: 1 stays 1 at 1.25x and becomes 2 at 1.5x.
  return scale_ == 1 ? pixels : static_cast<int>(std::lround(pixels * scale_));
}

// The area a shown tip touches, shadow included; empty when there is no tip.
PixelBox Tooltip::Extent() const {
  if (!visible_) return {};
  return {rect_.x0, rect_.y0, rect_.x1 + Px(kShadow), rect_.y1 + Px(kShadow)};
}

// Appends the wrapped lines of `text` starting at `top` and returns the top for whatever follows.
// A line that could not be shaped takes no height. Each x is left at 0 for Show to fill in.
int Tooltip::AddLines(const Font& font, const std::string& text, int top, int wrap,
                      bool secondary) {
  const Font scaled = ScaledFont(font, scale_);
  for (const std::string& line : WrapText(scaled, text, wrap)) {
    std::shared_ptr<const ShapedText> shaped = ShapedOr(scaled, line);
    if (!shaped || shaped->lines.empty()) continue;
    // The face is read before `shaped` is moved into lines_.
    const int baseline = top + shaped->face->AscenderPx();
    top += shaped->face->LineHeightPx();
    lines_.push_back({std::move(shaped), 0, baseline, secondary});
  }
  return top;
}

void Tooltip::Show(const Element& element, int frame_width, int frame_height,
                   const TooltipAnchor& anchor, const TooltipColors& colors) {
  text_ = element.ToolTipText();
  description_ = element.ToolTipDescription();
  colors_ = colors;
  lines_.clear();
  // Border and padding are rounded separately, so that the border part equals the width DrawBox
  // gives it.
  const int inset_x = Px(1) + Px(kPaddingX);
  const int inset_y = Px(1) + Px(kPaddingY);
  // Narrower in a small frame, so that the box still fits.
  const int wrap = std::max(1, std::min(Px(kWrapWidth), frame_width - 2 * inset_x));
  int bottom = inset_y;
  if (description_.empty()) {
    bottom = AddLines(font_, text_, bottom, wrap, false);
  } else {
    bottom = AddLines(title_font_, text_, bottom, wrap, false);
    bottom = AddLines(description_font_, description_, bottom + Px(kTitleGap), wrap, true);
  }
  int widest = 0;
  for (Line& line : lines_) {
    line.x = inset_x;
    // AddLines stores no result without lines, so front() has one to read.
    widest = std::max(widest, line.shaped->lines.front().width_px);
  }
  const int w = widest + 2 * inset_x;
  const int h = bottom + inset_y;
  // A copy, since a missing item is filled in below.
  TooltipAnchor place = anchor;
  if (place.item.Empty()) {
    // Nothing to line up with: under the pointer, clear of an arrow cursor.
    place.item = {pointer_x_, pointer_y_, pointer_x_ + 1, pointer_y_ + Px(18)};
    place.control = place.item;
  }
  const PixelBox box = PlaceTooltip(w, h, place, frame_width, frame_height, Px(kGap));
  rect_ = box;
  visible_ = true;
}

void Tooltip::Draw(Framebuffer& frame, const std::vector<PixelBox>& unshaded) const {
  if (!visible_) return;
  DrawShadow(frame, unshaded);
  DrawBox(frame);
}

void Tooltip::DrawShadow(Framebuffer& frame, const std::vector<PixelBox>& unshaded) const {
  const int s = Px(kShadow);
  const PixelBox area = Extent().Intersect(frame.Bounds());
  for (int y = area.y0; y < area.y1; ++y) {
    uint32_t* row = frame.Row(y);
    for (int x = area.x0; x < area.x1; ++x) {
      // The shadow falls s pixels down and right of the box, fading outwards.
      if (rect_.Contains(x, y) || x < rect_.x0 + s || y < rect_.y0 + s) continue;
      // Darkens just the pixels inside `unshaded`; one that still carries the shadow from an
      // earlier draw would get darker with every repaint.
      if (std::none_of(unshaded.begin(), unshaded.end(),
                       [&](const PixelBox& r) { return r.Contains(x, y); })) {
        continue;
      }
      const int beyond = std::max(x - rect_.x1 + 1, y - rect_.y1 + 1);
      // Fades by distance from the nearer edge: with s = 3 and a shadow alpha of 60, the three
      // pixels outwards get 45, 30 and 15.
      row[x] = Darken(row[x], colors_.shadow_alpha * (s + 1 - beyond) / (s + 1));
    }
  }
}

void Tooltip::DrawBox(Framebuffer& frame) const {
  Painter painter(frame);
  painter.ClipTo(rect_);
  if (painter.ClipEmpty()) return;
  // Fills the whole box with the border colour; the rows painted over the inner part leave just
  // the border of it.
  painter.Fill(rect_, ResolveColor(colors_.border));
  const int border = Px(1);
  const PixelBox inner{rect_.x0 + border, rect_.y0 + border, rect_.x1 - border, rect_.y1 - border};
  const uint32_t top = ResolveColor(colors_.top);
  const uint32_t bottom = ResolveColor(colors_.bottom);
  for (int y = inner.y0; y < inner.y1; ++y) {
    // Dividing by the height less one puts the pure top colour in the first row and the pure
    // bottom colour in the last. With 11 rows, row 5 is halfway; a single row takes the top
    // colour.
    painter.Fill({inner.x0, y, inner.x1, y + 1},
                 Mix(top, bottom, y - inner.y0, std::max(1, inner.Height() - 1)));
  }
  // Narrowed for the text, so that no glyph runs over the border.
  painter.ClipTo(inner);
  const uint32_t text = ResolveColor(colors_.text);
  const uint32_t secondary = ResolveColor(colors_.secondary);
  for (const Line& line : lines_) {
    painter.DrawTextLine(line.shaped->lines.front(), rect_.x0 + line.x, rect_.y0 + line.baseline,
                         line.secondary ? secondary : text);
  }
}

}  // namespace zel::ui
