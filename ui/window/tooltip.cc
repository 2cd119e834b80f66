#include "ui/window/tooltip.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ui/core/element.h"
#include "ui/data/color.h"
#include "ui/render/painter.h"
#include "ui/render/system_colors.h"
#include "ui/text/font_face.h"
#include "ui/text/text_shaper.h"
#include "ui/window/clock.h"

namespace zel::ui {
namespace {

constexpr Color kInfoText = 0x80000017u;
constexpr Color kInfoBackground = 0x80000018u;

const std::string* TipOf(const Element* e) {
  if (!e) return nullptr;
  const std::string& tip = e->ToolTipText();
  return tip.empty() ? nullptr : &tip;
}

std::shared_ptr<const ShapedText> ShapedOr(const Font& font, const std::string& text) {
  try {
    return ShapeText(font, text);
  } catch (const std::exception&) {
    return nullptr;  // the box still shows, empty, rather than failing the repaint
  }
}

}  // namespace

void Tooltip::PointerMoved(int x, int y, int64_t now_ms) {
  pointer_x_ = x;
  pointer_y_ = y;
  if (!visible_) rest_since_ms_ = now_ms;
}

void Tooltip::ButtonPressed() {
  Hide();
  suppressed_ = true;
}

void Tooltip::PointerLeft() {
  Hide();
  target_ = {};
  has_text_ = false;
}

bool Tooltip::Update(const Element* element, int64_t now_ms, int frame_width, int frame_height) {
  const bool was_visible = visible_;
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
    if (*tip == text_) return false;
    Show(*tip, frame_width, frame_height);  // the text changed under a shown tip
    return true;
  }
  if (suppressed_ || now_ms - rest_since_ms_ < kDelayMs) return was_visible;
  Show(*tip, frame_width, frame_height);
  return true;
}

std::optional<int64_t> Tooltip::DueAt() const {
  if (visible_ || suppressed_ || !has_text_) return std::nullopt;
  return ClockAfter(rest_since_ms_, kDelayMs);
}

void Tooltip::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  Hide();
}

int Tooltip::Px(int pixels) const {
  return scale_ == 1 ? pixels : static_cast<int>(std::lround(pixels * scale_));
}

void Tooltip::Show(const std::string& text, int frame_width, int frame_height) {
  text_ = text;
  int text_w = 0;
  int lines = 0;
  int line_h = 0;
  if (const std::shared_ptr<const ShapedText> shaped = ShapedOr(ScaledFont(font_, scale_), text)) {
    text_w = shaped->WidestPx();
    lines = static_cast<int>(shaped->lines.size());
    line_h = shaped->face->LineHeightPx();
  }
  const int w = text_w + 2 * (Px(1) + Px(kPaddingX));
  const int h = lines * line_h + 2 * (Px(1) + Px(kPaddingY));
  int x = pointer_x_ + Px(kOffsetX);
  int y = pointer_y_ + Px(kOffsetY);
  // Kept inside the window: slide left at the right edge, flip above the pointer at the
  // bottom, and never past the top-left corner.
  x = std::max(0, std::min(x, frame_width - w));
  if (y + h > frame_height) y = pointer_y_ - h;
  y = std::max(0, std::min(y, frame_height - h));
  rect_ = {x, y, x + w, y + h};
  visible_ = true;
}

void Tooltip::Draw(Framebuffer& frame, const PixelBox& clip) const {
  Painter painter(frame);
  painter.ClipTo(clip);
  Draw(painter);
}

void Tooltip::Draw(Painter& painter) const {
  if (!visible_) return;
  Painter::Saver saver(painter);
  painter.ClipTo(rect_);
  if (painter.ClipEmpty()) return;
  const uint32_t ink = ResolveColor(kInfoText);
  painter.Fill(rect_, ink);
  const int border = Px(1);
  const PixelBox inner{rect_.x0 + border, rect_.y0 + border, rect_.x1 - border, rect_.y1 - border};
  painter.ClipTo(inner);
  painter.Fill(inner, ResolveColor(kInfoBackground));
  const std::shared_ptr<const ShapedText> shaped = ShapedOr(ScaledFont(font_, scale_), text_);
  if (!shaped) return;
  int top = inner.y0 + Px(kPaddingY);
  for (const ShapedLine& line : shaped->lines) {
    painter.DrawTextLine(line, inner.x0 + Px(kPaddingX), top + shaped->face->AscenderPx(), ink);
    top += shaped->face->LineHeightPx();
  }
}

}  // namespace zel::ui
