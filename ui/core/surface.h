// The client area of a control: its families and elements, hit testing, and mouse dispatch
// to the families' handlers. The parts with a life of their own live beside it: the z-order
// (z_order_list.h), the repaint areas (dirty_area_set.h), the pending input (input_queue.h),
// presses (press_tracker.h) and handler errors (error_sink.h).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/dirty_area_set.h"
#include "ui/core/element.h"
#include "ui/core/input.h"
#include "ui/core/input_queue.h"
#include "ui/core/press_tracker.h"
#include "ui/core/z_order_list.h"
#include "ui/data/error_sink.h"
#include "ui/data/geometry.h"

namespace zel::ui {

class FamilyBase;
class TextMeasurer;

class Surface {
 public:
  Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  // --- families, in registration (creation) order
  FamilyBase* Family(std::string_view name) const;
  const std::vector<FamilyBase*>& Families() const { return families_; }
  Element* Find(std::string_view name, int index) const;

  // --- size of the client area, twips; hit testing is clipped to it
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetSize(float width, float height);

  // --- mirroring: a mirrored surface draws and hits each element at `Width() - left - width`
  // of the place it was given, so a layout worked out left to right shows right to left
  bool Mirrored() const { return mirrored_; }
  void SetMirrored(bool mirrored);
  // Where an area given in the layout's own terms lies on the surface.
  Bounds Drawn(const Bounds& area) const {
    if (!mirrored_) return area;
    return {width_ - area.left - area.width, area.top, area.width, area.height};
  }

  // --- z-order: every loaded element, hidden ones included, bottom first
  const std::vector<Element*>& ZOrdered() const { return z_order_.Ordered(); }
  // ZOrdered()'s bounds and visibility, entry for entry (ask after ZOrdered()).
  const std::vector<ZBox>& ZOrderedBoxes() const { return z_order_.OrderedBoxes(); }
  // Topmost visible element whose half-open rectangle holds the point (twips), or nullptr.
  Element* HitTest(float x, float y) const;
  // The same for a pointer pixel, tested at its centre (15x + 7.5, 15y + 7.5).
  Element* HitTestPixel(int x, int y) const;

  // --- repaint bookkeeping
  void Invalidate(const Bounds& area);
  void InvalidateAll();
  bool NeedsFullRepaint() const { return dirty_.Full(); }
  const std::vector<Bounds>& DirtyAreas() const { return dirty_.Areas(); }
  void ClearDirty();
  // Counts every visible change; windows compare it to know whether to repaint.
  uint64_t Revision() const { return revision_; }

  // --- input
  void PostInput(const InputEvent& event);
  size_t PendingInput() const { return queue_.Size(); }
  // Dispatches the events queued at the moment of the call, once, then returns. The window
  // backends hook in here to pump the OS queue first and repaint afterwards. Nestable.
  void DoEvents();
  // Dispatches one event now, bypassing the queue.
  void Dispatch(const InputEvent& event);
  // Window backends: called by DoEvents before and after the queued events are dispatched.
  void SetPumpHooks(std::function<void()> before, std::function<void()> after);
  // Called at every visible change, for a host that must be told a repaint is due. It runs
  // in the middle of the change: it may only take note.
  void SetChangeHook(std::function<void()> hook) { change_hook_ = std::move(hook); }

  // --- keys, for the control that has the keyboard focus; errors go to the error sink
  void SetKeyHandler(std::function<void(const KeyArgs&)> handler);
  // Told of every pointer press before it is dispatched, so that a control can leave a
  // keyboard mode the moment the pointer takes over.
  void SetPressObserver(std::function<void()> observer);

  // The element that took the press of a held button (left first, then right, middle), or
  // nullptr.
  Element* Captured() const;
  // Last pointer position in control pixels, and whether the pointer is inside.
  int PointerX() const { return pointer_x_; }
  int PointerY() const { return pointer_y_; }
  bool PointerInside() const { return pointer_inside_; }
  MouseButton ButtonsHeld() const { return presses_.ButtonsHeld(); }

  // --- errors thrown by handlers go here instead of escaping dispatch (stderr by default)
  void SetErrorSink(ErrorSink sink);
  void ReportError(const std::exception& error) const;
  // The sink itself, with the failures a control chose to skip (HandlerErrors::Swallowed).
  HandlerErrors& Errors() { return errors_; }
  const HandlerErrors& Errors() const { return errors_; }

  // --- text measurement used by auto-sized labels (the system measurer by default)
  TextMeasurer& Measurer() const;
  void SetMeasurer(TextMeasurer* measurer);

 private:
  friend class Element;
  friend class FamilyBase;

  void Register(FamilyBase* family);
  void Unregister(FamilyBase* family);
  uint64_t NextId() { return ++last_id_; }
  uint64_t NextStamp() { return z_order_.NextStamp(); }
  uint64_t BackStamp() { return z_order_.BackStamp(); }
  void Attach(Element* element) { z_order_.Attach(element); }
  void Detach(Element* element) { z_order_.Detach(element); }
  void Fronted(Element* element) { z_order_.Fronted(element); }
  void Backed() { z_order_.Backed(); }
  void BoxChanged(const Element* element) { z_order_.BoxChanged(element); }
  void Touch() {
    ++revision_;
    if (change_hook_) change_hook_();
  }

  // An element named so that a press can outlive it: resolved again when its release comes,
  // it is gone if the element was unloaded (or replaced by a new load) meanwhile.
  struct ElementRef {
    std::string name;
    int index = -1;
    uint64_t id = 0;
  };
  Element* Resolve(const ElementRef& ref) const;
  static ElementRef RefOf(const Element* e);
  void DispatchMove(const InputEvent& ev);
  void DispatchDown(const InputEvent& ev);
  void DispatchUp(const InputEvent& ev);
  void RaiseClick(const ElementRef& pressed);
  void DispatchKey(const InputEvent& ev);
  void Call(Element* target, InputType type, const InputEvent& ev);

  std::vector<FamilyBase*> families_;
  ZOrderList z_order_;
  uint64_t last_id_ = 0;
  float width_ = 0;
  float height_ = 0;
  bool mirrored_ = false;

  DirtyAreaSet dirty_;
  uint64_t revision_ = 0;

  InputQueue queue_;
  std::function<void()> pump_before_;
  std::function<void()> pump_after_;
  std::function<void()> change_hook_;
  std::function<void(const KeyArgs&)> key_handler_;
  std::function<void()> press_observer_;

  // Per button: the element that took the press being held. Its release goes back there; a
  // left release over it is a click.
  PressTracker<ElementRef> presses_;
  int pointer_x_ = -1;
  int pointer_y_ = -1;
  bool pointer_inside_ = false;

  HandlerErrors errors_;
  TextMeasurer* measurer_ = nullptr;

  // The last pixel hit test. A dispatched move and the repaint after it test the same pixel;
  // while the revision stands no visible element has moved, changed, come or gone, so the
  // answer (a visible element, alive) still holds.
  struct PixelHit {
    bool valid = false;
    int x = 0;
    int y = 0;
    uint64_t revision = 0;
    Element* element = nullptr;
  };
  mutable PixelHit last_hit_;
};

}  // namespace zel::ui
