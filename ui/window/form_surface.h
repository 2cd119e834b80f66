// A form shown in pixels that someone else presents: pointer input in client pixels, a clock
// that moves only when told to, the frame, and the rectangles repainted since they were last
// taken. The headless window is one; an application that owns its window, its loop and its
// pixels embeds one and copies the damage out.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/window/window.h"

namespace zel::ui {

class FormSurface : public Window {
 public:
  explicit FormSurface(Form& form);
  ~FormSurface() override;

  // Advances the clock by `ms` (negative counts as zero, and the clock stops at the largest
  // time rather than wrapping) and repaints, so a tooltip that came due shows.
  void Wait(int64_t ms) override;

  // Brings the frame up to date and hands over every rectangle repainted since the last
  // call, merged where they overlap (the whole frame the first time).
  std::vector<PixelBox> TakeDamage();
  // The next TakeDamage() hands over the whole frame.
  void InvalidateAll();

  // Called once when the frame has become out of date (a control changed, input or time made
  // something show), and not again until TakeDamage(). It runs in the middle of the change:
  // it may only take note, such as asking the host's loop for a repaint.
  void SetNeedsRender(std::function<void()> callback);

 protected:
  void Present(const std::vector<PixelBox>& rects) override;

 private:
  void WatchControls();
  void Changed();

  std::vector<PixelBox> damage_;
  std::function<void()> needs_render_;
  bool told_ = false;
  std::vector<UserControl*> watched_;
};

}  // namespace zel::ui
