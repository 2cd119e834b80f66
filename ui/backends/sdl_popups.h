// The popups of an SDL2 window, each a borderless popup-menu window of the system (no task
// bar entry, above the others, never taking the focus) at the screen position the control
// placed it, presenting its own pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ui/window/popup_surfaces.h"

struct SDL_Window;
struct SDL_Surface;

namespace zel::ui {

class SdlPopups : public PopupSurfaces::Shower {
 public:
  // `owner` is the window the popups hang from; its client area's screen position places them.
  explicit SdlPopups(SDL_Window* owner) : owner_(owner) {}
  SdlPopups(const SdlPopups&) = delete;
  SdlPopups& operator=(const SdlPopups&) = delete;
  ~SdlPopups() override;

  void PopupOpened(uint64_t id, const PixelBox& anchor, const PixelBox& box) override;
  void PopupClosed(uint64_t id) override;
  void PresentPopup(uint64_t id, const Framebuffer& frame,
                    const std::vector<PixelBox>& rects) override;

  // The popup shown in the SDL window `window_id`, if one is.
  std::optional<uint64_t> PopupOf(uint32_t window_id) const;
  // Its whole frame again (the system lost what it showed).
  void PresentAll(uint64_t id);
  // Where popups may go: the usable area of the owner's screen, in the owner's client pixels.
  std::optional<PixelBox> Room() const;
  // Presented to a popup since the last call, for a benchmark that waits for it.
  bool TakePresented() { return std::exchange(presented_, false); }

 private:
  struct Shown {
    uint64_t id = 0;
    SDL_Window* window = nullptr;
    uint32_t window_id = 0;
    SDL_Surface* source = nullptr;  // wraps the popup's frame, no copy
    const Framebuffer* frame = nullptr;
  };
  Shown* Find(uint64_t id);
  static void Free(Shown& shown);

  SDL_Window* owner_;
  std::vector<Shown> shown_;
  bool presented_ = false;
};

}  // namespace zel::ui
