// What both window backends share: pointer routing to the controls, the clock, the tooltip,
// repainting what changed, and scripted input. A backend adds only how time passes, how the
// OS queue is pumped and how pixels reach the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/pixels/framebuffer.h"
#include "ui/model/input.h"
#include "ui/pixels/renderer.h"
#include "ui/pixels/tooltip.h"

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
  // Lets `ms` milliseconds pass on the window's clock.
  virtual void Wait(int64_t ms) = 0;
  // The window's clock, milliseconds since it opened.
  int64_t Now() const { return now_ms_; }

  // Scripted input is running (nestable): a backend then leaves the real pointer out so the
  // script alone drives. See ui/backends/script_runner.h.
  void EnterScript();
  void LeaveScript();

  // The current frame, tooltip included, brought up to date first.
  const Framebuffer& Frame();
  void WritePng(const std::string& path);

  const Tooltip& GetTooltip() const { return tooltip_; }
  Form& GetForm() const { return form_; }

 protected:
  // Routing into the controls' queues with no dispatch, for backends pumping an OS queue.
  void QueueMove(int x, int y);
  void QueueDown(MouseButton button);
  void QueueUp(MouseButton button);
  void QueueLeave();
  // Dispatches everything the controls have queued, then repaints.
  void DispatchQueued();
  // Repaints what changed (tooltip included) and presents it.
  void Refresh();
  void SetNow(int64_t ms) { now_ms_ = ms; }
  bool PointerInside() const { return inside_; }
  // A script is running: a backend leaves the real pointer out so the script alone drives.
  bool Scripting() const { return scripting_ > 0; }
  int PointerX() const { return pointer_x_; }
  int PointerY() const { return pointer_y_; }
  Renderer& GetRenderer() { return renderer_; }

  // Backend hooks: run by every DoEvents before the queued input is dispatched, and for each
  // repaint with the client rectangles that changed.
  virtual void PumpOsEvents() {}
  virtual void Present(const std::vector<PixelRect>& rects) {}

 private:
  UserControl* ControlAt(int x, int y) const;
  bool Holds(const UserControl* control) const;
  void Post(UserControl* control, InputType type, MouseButton button);
  void HookSurfaces();
  const Element* ElementUnderPointer() const;
  void OverlayTooltip();

  Form& form_;
  Renderer renderer_;
  Tooltip tooltip_;
  int64_t now_ms_ = 0;
  int pointer_x_ = 0;
  int pointer_y_ = 0;
  bool inside_ = false;
  uint8_t held_ = 0;
  UserControl* hover_ = nullptr;    // the control the pointer is over
  UserControl* capture_ = nullptr;  // took the press while a button is held
  std::vector<UserControl*> hooked_;
  std::vector<PixelRect> present_;
  PixelRect tip_drawn_;  // where the tooltip was drawn over the frame
  std::string tip_drawn_text_;
  int refresh_depth_ = 0;
  int scripting_ = 0;
};

}  // namespace zel::ui
