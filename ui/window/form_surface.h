// A form shown in pixels that someone else presents: pointer input in client pixels, a clock
// that moves only when told to, the frame, and the rectangles repainted since they were last
// taken. The headless window is one; an application that owns its window, its loop and its
// pixels embeds one and copies the damage out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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

  // Popups on surfaces the host shows: `opened` is told of each (its id, what it hangs from
  // and where it goes, in the frame's pixels) and `closed` of each that went, both in the
  // middle of a change, like the render note; `room` is where they may go, in the frame's
  // pixels (none: anywhere). Null callbacks lay them over the frame again.
  using PopupOpened = std::function<void(uint64_t id, const PixelBox& anchor, const PixelBox& box)>;
  using PopupClosed = std::function<void(uint64_t id)>;
  void ShowPopupsApart(PopupOpened opened, PopupClosed closed, std::optional<PixelBox> room);
  // Like TakeDamage, for the popup `id`'s own pixels (its frame is PopupFrame(id)); nothing
  // for one not open.
  std::vector<PixelBox> TakePopupDamage(uint64_t id);

 protected:
  void Present(const std::vector<PixelBox>& rects) override;

 private:
  void WatchControls();
  void Changed();

  class ApartShower : public PopupSurfaces::Shower {
   public:
    explicit ApartShower(FormSurface& surface) : surface_(surface) {}
    void PopupOpened(uint64_t id, const PixelBox& anchor, const PixelBox& box) override;
    void PopupClosed(uint64_t id) override;
    void PresentPopup(uint64_t id, const Framebuffer& frame,
                      const std::vector<PixelBox>& rects) override;

   private:
    FormSurface& surface_;
  };
  ApartShower apart_shower_{*this};
  PopupOpened popup_opened_;
  PopupClosed popup_closed_;
  std::map<uint64_t, std::vector<PixelBox>> popup_damage_;

  std::vector<PixelBox> damage_;
  std::function<void()> needs_render_;
  bool told_ = false;
  std::vector<UserControl*> watched_;
};

}  // namespace zel::ui
