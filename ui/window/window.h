// What both window backends share: pointer routing to the controls (pointer_router.h), the
// clock, the tooltip (tooltip_overlay.h), repainting what changed, and scripted input. A
// backend adds only how time passes, how the OS queue is pumped and how pixels reach the
// screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/input.h"
#include "ui/render/framebuffer.h"
#include "ui/render/renderer.h"
#include "ui/window/mark_overlay.h"
#include "ui/window/pointer_router.h"
#include "ui/window/popup_input.h"
#include "ui/window/popup_overlay.h"
#include "ui/window/popup_surfaces.h"
#include "ui/window/tooltip.h"
#include "ui/window/tooltip_overlay.h"

namespace zel::ui {

class Element;
class Form;
class UserControl;

class Window {
 public:
  explicit Window(Form& form);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // Pointer input in client pixels. Each call is dispatched to completion (handlers run,
  // nested DoEvents included) and the frame repainted before it returns.
  void MoveTo(int x, int y);
  void Press(MouseButton button = MouseButton::kLeft);
  void Release(MouseButton button = MouseButton::kLeft);
  void Click(int x, int y);
  void Leave();
  // Key input for the form's focused control, each dispatched to completion like the pointer.
  void KeyDown(Key key, KeyModifiers modifiers = KeyModifiers::kNone);
  void KeyUp(Key key, KeyModifiers modifiers = KeyModifiers::kNone);
  // A key typed with modifiers held, as a keyboard sends it: each modifier goes down, the
  // key goes down and up, the modifiers come up again.
  void TypeKey(Key key, KeyModifiers modifiers = KeyModifiers::kNone);
  // Lets `ms` milliseconds pass on the window's clock.
  virtual void Wait(int64_t ms) = 0;
  // The window's clock, milliseconds since it opened.
  int64_t Now() const { return now_ms_; }

  // Popups shown each on a surface of its own through `shower` (null: laid over the frame,
  // as by default), placed in `room` (the frame's pixels; none: anywhere). The pointer over
  // one comes back through the calls below, in the popup's own pixels; keys go through
  // KeyDown and KeyUp as ever.
  void SetPopupShower(PopupSurfaces::Shower* shower, std::optional<PixelBox> room);
  // A new room for popups shown apart (the window moved on its screen), from the next one on.
  void SetPopupRoom(std::optional<PixelBox> room);
  bool PopupsApart() const { return apart_ != nullptr; }
  void PopupMoveTo(uint64_t id, int x, int y);
  void PopupPress(uint64_t id, MouseButton button = MouseButton::kLeft);
  void PopupRelease(uint64_t id, MouseButton button = MouseButton::kLeft);
  // Closes the popup `id` and those above it, as a click outside them does (the surface
  // showing it was closed by its system).
  void ClosePopup(uint64_t id);
  // The popup `id`'s pixels as last rendered, and where it is in the frame's pixels.
  const Framebuffer* PopupFrame(uint64_t id) const { return surfaces_.FrameOf(id); }
  PixelBox PopupBox(uint64_t id) const { return surfaces_.BoxOf(id); }

  // Scripted input is running (nestable): a backend then leaves the real pointer out so the
  // script alone drives. See ui/backends/script_runner.h.
  void EnterScript();
  void LeaveScript();

  // Draws the form at `scale` (see Renderer::SetScale) from the next frame on. Pointer input
  // stays in the frame's pixels; the controls get it in 1x pixels, as at scale 1.
  void SetScale(double scale);
  double Scale() const { return renderer_.Scale(); }

  // The current frame, tooltip included, brought up to date first.
  const Framebuffer& Frame();
  void WritePng(const std::string& path);

  const Tooltip& GetTooltip() const { return tooltip_.Tip(); }
  // The controls' marks as the last frame placed them, in frame pixels.
  const std::vector<MarkOverlay::Placed>& Marks() const { return marks_.Marks(); }
  Form& GetForm() const { return form_; }

 protected:
  // Routing into the controls' queues with no dispatch, for backends pumping an OS queue.
  void QueueMove(int x, int y);
  void QueueDown(MouseButton button);
  void QueueUp(MouseButton button);
  void QueueLeave();
  // A move over the popup `id` shown apart, in its own pixels.
  void QueuePopupMove(uint64_t id, int x, int y);
  void QueueKey(bool down, Key key, KeyModifiers modifiers);
  // Dispatches everything the controls have queued, then repaints.
  void DispatchQueued();
  // Repaints what changed (tooltip included) and presents it.
  void Refresh();
  void SetNow(int64_t ms) { now_ms_ = ms; }
  bool PointerInside() const { return router_.Inside(); }
  // A script is running: a backend leaves the real pointer out so the script alone drives.
  bool Scripting() const { return scripting_ > 0; }
  int PointerX() const { return router_.X(); }
  int PointerY() const { return router_.Y(); }
  Renderer& GetRenderer() { return renderer_; }

  // Backend hooks: run by every DoEvents before the queued input is dispatched, and for each
  // repaint with the client rectangles that changed.
  virtual void PumpOsEvents() {}
  virtual void Present(const std::vector<PixelBox>& rects) {}

 private:
  void HookSurfaces();
  void ApplyPopupRoom();

  Form& form_;
  Renderer renderer_;
  PointerRouter router_;
  MarkOverlay marks_;
  PopupInput popup_input_{form_};
  PopupOverlay popups_;
  PopupSurfaces surfaces_;
  PopupSurfaces::Shower* apart_ = nullptr;
  std::optional<PixelBox> apart_room_;
  TooltipOverlay tooltip_;
  int64_t now_ms_ = 0;
  std::vector<UserControl*> hooked_;
  std::vector<PixelBox> present_;
  std::vector<PixelBox> scene_;  // what the renderer alone repainted, under the overlays
  int refresh_depth_ = 0;
  // DispatchQueued's own dispatch is on (batching_), and how deep the controls' DoEvents
  // are nested in it (pumping_).
  int batching_ = 0;
  int pumping_ = 0;
  int scripting_ = 0;
};

}  // namespace zel::ui
