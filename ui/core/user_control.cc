/*
 * Stores what a control or form is set to and signals the change. A control's setters invalidate
 * its surface or resize it, while a form's raise a revision count even when the value is the same.
 */
#include "ui/core/user_control.h"

namespace zel::ui {
namespace {

// A size-change handler that keeps changing the size is cut off after this many rounds.
constexpr int kMaxResizeDepth = 8;

}  // namespace

UserControl::UserControl() = default;
UserControl::~UserControl() = default;

void UserControl::SetLeft(float v) {
  left_ = v;
  surface_.InvalidateAll();
}

void UserControl::SetTop(float v) {
  top_ = v;
  surface_.InvalidateAll();
}

void UserControl::SetSize(float width, float height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  surface_.SetSize(width, height);
  // The new size is already stored and passed to the surface here, so only the notification is
  // dropped. A handler that always picks another size runs eight times, nested; the ninth size
  // stays without a call.
  if (resize_depth_ >= kMaxResizeDepth) return;
  ++resize_depth_;
  try {
    OnResize();
  } catch (...) {
    --resize_depth_;
    throw;
  }
  --resize_depth_;
}

void UserControl::SetBackColor(Color v) {
  if (v == back_color_) return;
  back_color_ = v;
  surface_.InvalidateAll();
}

void UserControl::SetForeColor(Color v) {
  if (v == fore_color_) return;
  fore_color_ = v;
  surface_.InvalidateAll();
}

void Form::SetClientSize(float width, float height) {
  client_width_ = width;
  client_height_ = height;
  ++revision_;
}

void Form::SetBackColor(Color v) {
  back_color_ = v;
  ++revision_;
}

void Form::SetPicture(PicturePtr v) {
  picture_ = std::move(v);
  ++revision_;
}

UserControl* Form::Focused() const {
  // Compares pointers only, so a focused control no longer in the list is never dereferenced.
  for (UserControl* c : controls_) {
    if (c == focused_) return c;
  }
  return controls_.empty() ? nullptr : controls_.front();
}

}  // namespace zel::ui
