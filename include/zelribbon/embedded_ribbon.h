// One ribbon for an application that owns its window, its event loop and its pixels: the
// host forwards the pointer in the ribbon's own pixels, lets time pass, and copies what
// changed into a buffer of its own. Twips stay inside. Every call runs on the host's
// user-interface thread and to completion, the ribbon's event handlers included.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "zelribbon/export.h"
#include "zelribbon/key.h"
#include "zelribbon/mouse_button.h"
#include "zelribbon/pixels.h"
#include "zelribbon/popup_host.h"
#include "zelribbon/property_bag.h"
#include "zelribbon/zel_ribbon.h"

namespace zel {

class ZEL_API EmbeddedRibbon {
 public:
  // The widest ribbon accepted, in pixels.
  static constexpr int kMaxWidth = 32768;

  // A new ribbon (InitProperties), or one restored from its saved property set
  // (ReadProperties, which raises on bad values). `width` is in the buffer's pixels, 1 to
  // kMaxWidth; `scale` is how many of them make one pixel of the design (1 to 4: 2 for a
  // display of twice the density). Anything else raises kErrInvalidArgument.
  explicit EmbeddedRibbon(int width, double scale = 1.0);
  EmbeddedRibbon(int width, const PropertyBag& saved, double scale = 1.0);
  EmbeddedRibbon(EmbeddedRibbon&&) noexcept;
  EmbeddedRibbon& operator=(EmbeddedRibbon&&) noexcept;
  ~EmbeddedRibbon();

  // Ready for SetTheme, SetImageList, Add*, Refresh and the event handlers.
  ZelRibbon& Ribbon();
  const ZelRibbon& Ribbon() const;

  // The ribbon's size in the buffer's pixels; the height follows the control (1740 twips,
  // 116 pixels at scale 1; its tab strip's 360 while minimised, which SizeChanged tells).
  int PixelWidth() const;
  int PixelHeight() const;
  [[deprecated("use PixelWidth")]] int Width() const;
  [[deprecated("use PixelHeight")]] int Height() const;
  double Scale() const;

  // A rectangle in the control's pixels at scale 1 (ButtonDropDown's) in the buffer's pixels
  // at the current scale, rounded outward so that it still covers all of what it framed: a
  // host opens a drop-down menu under a button with it, whatever the density.
  PixelRect ToBufferPixels(const PixelRect& design_rect) const;

  // Copies what changed since the last call into `pixels` (PixelHeight() rows of
  // `stride_bytes`, PixelWidth() pixels each) and returns the rectangles it wrote; everything
  // on the first call and after Resize or InvalidateAll. Alpha is always 255. A null buffer or
  // a stride below PixelWidth() * 4 raises kErrInvalidArgument and writes nothing.
  std::vector<PixelRect> Render(uint8_t* pixels, int stride_bytes, PixelFormat format);

  // The pointer in ribbon pixels (anywhere: outside the ribbon nothing is hit). A press is
  // captured for its release; PointerLeave clears no highlight. A button other than left,
  // right or middle raises kErrInvalidArgument.
  void PointerMove(int x, int y);
  void PointerDown(MouseButton button);
  void PointerUp(MouseButton button);
  void PointerLeave();

  // Keys for the ribbon's keyboard access (Alt or F10 shows its KeyTips), each run to
  // completion like the pointer calls.
  void KeyDown(Key key, KeyModifiers modifiers = KeyModifiers::kNone);
  void KeyUp(Key key, KeyModifiers modifiers = KeyModifiers::kNone);

  // Lets `ms` milliseconds pass, so that a tooltip comes due; a negative value raises
  // kErrInvalidArgument.
  void AdvanceTime(int64_t ms);
  // A new width in pixels, with the constructor's limits; the next Render writes everything.
  void Resize(int width);
  // A new density (the window moved to another display): the ribbon keeps its width in the
  // design's units, so PixelWidth() and PixelHeight() follow the scale; the skins and the captions'
  // measurement follow it too, the ribbon is built again (Refresh, which raises nothing) and
  // the next Render writes everything. The constructor's limits apply.
  void SetScale(double scale);
  void InvalidateAll();
  // Called once when a change needs a Render, and not again until that Render. It runs in
  // the middle of the change, so it should only ask the host's loop for a repaint.
  void SetNeedsRender(std::function<void()> callback);

  // The tooltip drawn in the ribbon right now, for a host that shows its own.
  std::optional<TooltipInfo> Tooltip() const;

  // --- popups in the host's own surfaces
  // With a popup host, each popup the ribbon opens is told to `host` and drawn by
  // RenderPopup, not into the buffer; `room` is where popups may go, in the ribbon buffer's
  // pixels (the screen round the ribbon, say; none: anywhere). Without one (null, the
  // default) popups are drawn into the ribbon's buffer, clipped to it. Open popups close
  // when the host changes. The host outlives the ribbon or is unset first.
  void SetPopupHost(PopupHost* host, std::optional<PixelRect> room = std::nullopt);
  // Like Render, for popup `id`'s own buffer (its rect's size): everything on the first
  // call, then what changed. A popup not open (closed in the meantime) writes nothing. The
  // note from SetNeedsRender covers popups too: render each open one then.
  std::vector<PixelRect> RenderPopup(PopupId id, uint8_t* pixels, int stride_bytes,
                                     PixelFormat format);
  // The pointer over popup `id`, in its own pixels; a press and its release go where the
  // last move put the pointer. Keys go through KeyDown and KeyUp while a popup is open.
  // Input for a popup not open is dropped; a button other than left, right or middle raises
  // kErrInvalidArgument.
  void PopupPointerMove(PopupId id, int x, int y);
  void PopupPointerDown(PopupId id, MouseButton button);
  void PopupPointerUp(PopupId id, MouseButton button);
  // The host closed popup `id`'s surface (a click outside it): the ribbon closes it, and
  // those opened from it, as a click outside does, and tells ClosePopup for each.
  void ClosePopup(PopupId id);
  // The ribbon mirrored for a right-to-left reader (ZelRibbon::SetRightToLeft); the pointer's
  // pixels are where the mirrored ribbon is drawn.
  void SetRightToLeft(bool right_to_left);
  bool RightToLeft() const;
  // The ribbon's colour scheme (ZelRibbon::SetColorScheme); a change builds the ribbon again
  // (Refresh, which raises nothing) and the next Render writes everything.
  void SetColorScheme(ColorScheme scheme);
  ColorScheme GetColorScheme() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zel
