// The client area of a control: its elements' z-order, hit testing, the pending-input queue
// and mouse dispatch to the element families' handlers.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/element.h"
#include "ui/model/geometry.h"
#include "ui/model/input.h"

namespace zel::ui {

class FamilyBase;
class TextMeasurer;

using ErrorSink = std::function<void(const std::exception& error)>;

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

  // --- z-order: every loaded element, hidden ones included, bottom first
  const std::vector<Element*>& ZOrdered() const;
  // Topmost visible element whose half-open rectangle holds the point (twips), or nullptr.
  Element* HitTest(float x, float y) const;
  // The same for a pointer pixel, tested at its centre (15x + 7.5, 15y + 7.5).
  Element* HitTestPixel(int x, int y) const;

  // --- repaint bookkeeping
  void Invalidate(const Bounds& area);
  void InvalidateAll();
  bool NeedsFullRepaint() const { return full_repaint_; }
  const std::vector<Bounds>& DirtyAreas() const { return dirty_; }
  void ClearDirty();
  // Counts every visible change; windows compare it to know whether to repaint.
  uint64_t Revision() const { return revision_; }

  // --- input
  void PostInput(const InputEvent& event);
  size_t PendingInput() const { return queue_.size(); }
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

  // The element that took the press of a held button (left first, then right, middle), or
  // nullptr.
  Element* Captured() const;
  // Last pointer position in control pixels, and whether the pointer is inside.
  int PointerX() const { return pointer_x_; }
  int PointerY() const { return pointer_y_; }
  bool PointerInside() const { return pointer_inside_; }
  MouseButton ButtonsHeld() const { return static_cast<MouseButton>(buttons_held_); }

  // --- errors thrown by handlers go here instead of escaping dispatch (stderr by default)
  void SetErrorSink(ErrorSink sink);
  void ReportError(const std::exception& error) const;

  // --- text measurement used by auto-sized labels (the system measurer by default)
  TextMeasurer& Measurer() const;
  void SetMeasurer(TextMeasurer* measurer);

 private:
  friend class Element;
  friend class FamilyBase;

  void Register(FamilyBase* family);
  void Unregister(FamilyBase* family);
  uint64_t NextId() { return ++last_id_; }
  uint64_t NextStamp() { return ++last_stamp_; }
  uint64_t BackStamp() { return --first_stamp_; }
  void Attach(Element* element);
  void Detach(Element* element);
  // The element has just taken the highest stamp (bring to front) or the lowest (send to
  // back).
  void Fronted(Element* element);
  void Backed() { z_sorted_ = false; }
  void Touch() {
    ++revision_;
    if (change_hook_) change_hook_();
  }

  struct Queued {
    uint64_t seq;
    InputEvent event;
  };
  struct ElementRef {
    std::string name;
    int index = -1;
    uint64_t id = 0;
  };
  Element* Resolve(const ElementRef& ref) const;
  static ElementRef RefOf(const Element* e);
  static int SlotOf(MouseButton button);
  void DispatchMove(const InputEvent& ev);
  void DispatchDown(const InputEvent& ev);
  void DispatchUp(const InputEvent& ev);
  void Call(Element* target, InputType type, const InputEvent& ev);

  std::vector<FamilyBase*> families_;
  std::vector<Element*> elements_;  // attached elements, unordered
  // Bottom first. While z_sorted_, its non-null entries are in stamp order: a new or fronted
  // element has the highest stamp and is appended, its old entry (and a detached element's)
  // becomes a hole, and ZOrdered() closes the holes in one pass. A bring-to-front then costs
  // nothing like a sort, which a panel build would otherwise pay hundreds of times over.
  // Only a send-to-back sorts again.
  mutable std::vector<Element*> z_cache_;
  mutable size_t z_holes_ = 0;
  mutable bool z_sorted_ = false;
  uint64_t last_id_ = 0;
  // Stamps grow upwards for bring-to-front and downwards for send-to-back.
  uint64_t last_stamp_ = uint64_t{1} << 40;
  uint64_t first_stamp_ = uint64_t{1} << 40;
  float width_ = 0;
  float height_ = 0;

  std::vector<Bounds> dirty_;
  bool full_repaint_ = true;
  uint64_t revision_ = 0;

  std::deque<Queued> queue_;
  uint64_t next_seq_ = 0;
  std::function<void()> pump_before_;
  std::function<void()> pump_after_;
  std::function<void()> change_hook_;

  // Per button (left, right, middle): the element that took the press being held. Its release
  // goes back there; a left release over it is a click.
  ElementRef pressed_[3];
  uint8_t buttons_held_ = 0;
  int pointer_x_ = -1;
  int pointer_y_ = -1;
  bool pointer_inside_ = false;

  ErrorSink error_sink_;
  TextMeasurer* measurer_ = nullptr;
};

}  // namespace zel::ui
