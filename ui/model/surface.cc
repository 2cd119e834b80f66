/*
 * Keeps a control's elements in stacking order, finds the one under a point and turns pointer
 * events into calls on the handlers of that element's family. DoEvents takes events off the queue
 * and passes them to Dispatch, which remembers the element that took a button's press and sends
 * the release back to it. Handlers may unload elements, so a pressed element is remembered by
 * name, index and id, not by pointer. Changes gather as dirty areas until ClearDirty, and
 * exceptions from handlers go to the error sink.
 */
#include "ui/model/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui/model/element_family.h"
#include "ui/model/text.h"

namespace zel::ui {
namespace {

// More separate dirty areas than this are cheaper to repaint as one frame.
constexpr size_t kMaxDirtyAreas = 64;

void PrintToStderr(const std::exception& error) {
  std::fprintf(stderr, "zel: error in an event handler: %s\n", error.what());
}

}  // namespace

Surface::Surface() : error_sink_(PrintToStderr) {}

Surface::~Surface() = default;

// --- families

void Surface::Register(FamilyBase* family) { families_.push_back(family); }

void Surface::Unregister(FamilyBase* family) {
  families_.erase(std::remove(families_.begin(), families_.end(), family), families_.end());
}

FamilyBase* Surface::Family(std::string_view name) const {
  for (FamilyBase* f : families_) {
    if (f->Name() == name) return f;
  }
  return nullptr;
}

Element* Surface::Find(std::string_view name, int index) const {
  FamilyBase* f = Family(name);
  return f ? f->Find(index) : nullptr;
}

void Surface::SetSize(float width, float height) {
  width_ = width;
  height_ = height;
  InvalidateAll();
}

// --- elements and z-order

void Surface::Attach(Element* element) {
  element->slot_ = elements_.size();
  elements_.push_back(element);
  if (z_sorted_) {
    element->z_slot_ = z_cache_.size();
    z_cache_.push_back(element);
  }
}

// The last element moves into the freed slot, which avoids shifting the rest: taking A out of A,
// B, C leaves C, B.
void Surface::Detach(Element* element) {
  const size_t slot = element->slot_;
  Element* last = elements_.back();
  elements_[slot] = last;
  last->slot_ = slot;
  elements_.pop_back();
  if (z_sorted_) {
    // A hole leaves the other elements' z_slot_ values right, where erasing would shift them.
    z_cache_[element->z_slot_] = nullptr;
    ++z_holes_;
  }
}

void Surface::Fronted(Element* element) {
  if (!z_sorted_) return;
  const size_t slot = element->z_slot_;
  if (slot + 1 == z_cache_.size()) return;  // already on top
  // With A, B, C cached, fronting A leaves null, B, C, A and gives A slot 3.
  z_cache_[slot] = nullptr;
  ++z_holes_;
  element->z_slot_ = z_cache_.size();
  z_cache_.push_back(element);
}

// The result is the cache itself: a later Detach or Fronted can put nulls in it and an Attach can
// reallocate it, so do not iterate over it across such calls.
const std::vector<Element*>& Surface::ZOrdered() const {
  if (!z_sorted_) {
    z_cache_ = elements_;
    std::sort(z_cache_.begin(), z_cache_.end(),
              [](const Element* a, const Element* b) { return a->ZStamp() < b->ZStamp(); });
    z_holes_ = 0;
    z_sorted_ = true;
  } else if (z_holes_ > 0) {
    std::erase(z_cache_, nullptr);
    z_holes_ = 0;
  } else {
    return z_cache_;
  }
  // Detach and Fronted index the cache by z_slot_, so the slots are renumbered after a sort or a
  // closing of holes.
  for (size_t i = 0; i < z_cache_.size(); ++i) z_cache_[i]->z_slot_ = i;
  return z_cache_;
}

Element* Surface::HitTest(float x, float y) const {
  // The right and bottom edges are outside, so nothing is hit until SetSize has given a size above
  // 0.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
  const std::vector<Element*>& order = ZOrdered();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Element* e = *it;
    if (e->Visible() && e->GetBounds().Contains(x, y)) return e;
  }
  return nullptr;
}

Element* Surface::HitTestPixel(int x, int y) const {
  return HitTest(static_cast<float>(x) * kTwipsPerPixel + kTwipsPerPixel / 2,
                 static_cast<float>(y) * kTwipsPerPixel + kTwipsPerPixel / 2);
}

// --- repaint bookkeeping

void Surface::Invalidate(const Bounds& area) {
  Touch();
  if (full_repaint_ || area.width <= 0 || area.height <= 0) return;
  // A 65th area discards the 64 held and asks for a full frame. InvalidateAll touches again, so
  // this call raises Revision by two.
  if (dirty_.size() >= kMaxDirtyAreas) {
    InvalidateAll();
    return;
  }
  dirty_.push_back(area);
}

void Surface::InvalidateAll() {
  Touch();
  full_repaint_ = true;
  dirty_.clear();
}

void Surface::ClearDirty() {
  full_repaint_ = false;
  dirty_.clear();
}

// --- input

void Surface::PostInput(const InputEvent& event) { queue_.push_back({next_seq_++, event}); }

void Surface::SetPumpHooks(std::function<void()> before, std::function<void()> after) {
  pump_before_ = std::move(before);
  pump_after_ = std::move(after);
}

void Surface::DoEvents() {
  // Runs before the limit is read, so events it posts are dispatched in this same call.
  if (pump_before_) pump_before_();
  // Only what is queued now: events posted by the handlers run at the next call.
  const uint64_t limit = next_seq_;
  // With events 5 and 6 queued the limit is 7, so one posted by a handler gets 7 and waits. A
  // nested DoEvents takes its own, higher limit and may empty the queue first.
  while (!queue_.empty() && queue_.front().seq < limit) {
    // Copied and removed before dispatch, or a nested DoEvents would deliver it again.
    const InputEvent event = queue_.front().event;
    queue_.pop_front();
    Dispatch(event);
  }
  if (pump_after_) pump_after_();
}

void Surface::Dispatch(const InputEvent& event) {
  switch (event.type) {
    case InputType::kMove:
      DispatchMove(event);
      break;
    case InputType::kDown:
      DispatchDown(event);
      break;
    case InputType::kUp:
      DispatchUp(event);
      break;
    case InputType::kLeave:
      // Held presses are kept, so a release outside still reaches its element.
      pointer_inside_ = false;
      break;
  }
}

Surface::ElementRef Surface::RefOf(const Element* e) {
  if (!e) return {};
  return {e->Name(), e->Index(), e->Id()};
}

Element* Surface::Resolve(const ElementRef& ref) const {
  if (ref.id == 0) return nullptr;
  Element* e = Find(ref.name, ref.index);
  // An element loaded later under the same name and index has another id, so an old reference does
  // not reach it.
  return e && e->Id() == ref.id ? e : nullptr;
}

int Surface::SlotOf(MouseButton button) {
  switch (button) {
    case MouseButton::kLeft:
      return 0;
    case MouseButton::kRight:
      return 1;
    case MouseButton::kMiddle:
      return 2;
    default:
      return -1;
  }
}

Element* Surface::Captured() const {
  for (const ElementRef& ref : pressed_) {
    if (Element* e = Resolve(ref)) return e;
  }
  return nullptr;
}

void Surface::DispatchMove(const InputEvent& ev) {
  pointer_x_ = ev.x;
  pointer_y_ = ev.y;
  pointer_inside_ = true;
  Call(HitTestPixel(ev.x, ev.y), InputType::kMove, ev);
}

void Surface::DispatchDown(const InputEvent& ev) {
  pointer_x_ = ev.x;
  pointer_y_ = ev.y;
  Element* target = HitTestPixel(ev.x, ev.y);
  if (const int slot = SlotOf(ev.button); slot >= 0) {
    // A press over no element stores an empty reference but still counts as held, so its release
    // is matched and calls no handler.
    pressed_[slot] = RefOf(target);
    buttons_held_ |= static_cast<uint8_t>(ev.button);
  }
  Call(target, InputType::kDown, ev);
}

void Surface::DispatchUp(const InputEvent& ev) {
  pointer_x_ = ev.x;
  pointer_y_ = ev.y;
  const int slot = SlotOf(ev.button);
  const auto bit = static_cast<uint8_t>(ev.button);
  if (slot < 0 || (buttons_held_ & bit) == 0) return;  // a release without its press
  // Taken before the up handler runs, so elements it moves do not change whether this is a click.
  const ElementRef under = RefOf(HitTestPixel(ev.x, ev.y));
  // Each release goes to the element that took its own press, wherever the pointer is now, so
  // a pressed look shown on the press is always taken back, also when the presses of several
  // buttons overlap. Taken out before the handler runs, which may press again in a nested
  // DoEvents.
  const ElementRef pressed = std::move(pressed_[slot]);
  pressed_[slot] = {};
  buttons_held_ &= static_cast<uint8_t>(~bit);
  Call(Resolve(pressed), InputType::kUp, ev);
  // Pressing on A and releasing over B gives A its mouse-up and neither of them a click.
  if (ev.button != MouseButton::kLeft || pressed.id == 0 || pressed.id != under.id) return;
  // Resolved again: the up handler may have unloaded the element.
  Element* clicked = Resolve(pressed);
  if (clicked && clicked->Family() && clicked->Family()->Handlers().click) {
    const int index = clicked->Index();
    ClickHandler& handler = clicked->Family()->Handlers().click;
    try {
      handler(index);
    } catch (const std::exception& e) {
      ReportError(e);
    } catch (...) {
      ReportError(std::runtime_error("unknown exception in a click handler"));
    }
  }
}

void Surface::Call(Element* target, InputType type, const InputEvent& ev) {
  if (!target || !target->Family()) return;
  FamilyHandlers& handlers = target->Family()->Handlers();
  MouseHandler* handler = nullptr;
  switch (type) {
    case InputType::kMove:
      handler = &handlers.mouse_move;
      break;
    case InputType::kDown:
      handler = &handlers.mouse_down;
      break;
    case InputType::kUp:
      handler = &handlers.mouse_up;
      break;
    case InputType::kLeave:
      return;
  }
  if (!*handler) return;
  // Coordinates are relative to the control, not the element: pixel 10 arrives as 150 twips.
  const MouseArgs args{ev.button, 0, static_cast<float>(ev.x) * kTwipsPerPixel,
                       static_cast<float>(ev.y) * kTwipsPerPixel};
  const int index = target->Index();
  // Caught here so that a throwing handler stops neither the remaining queued events nor the click
  // after a mouse-up.
  try {
    (*handler)(index, args);
  } catch (const std::exception& e) {
    ReportError(e);
  } catch (...) {
    ReportError(std::runtime_error("unknown exception in a mouse handler"));
  }
}

// --- errors and text

void Surface::SetErrorSink(ErrorSink sink) {
  // An empty sink brings back the default, so ReportError has a function to call.
  error_sink_ = sink ? std::move(sink) : ErrorSink(PrintToStderr);
}

void Surface::ReportError(const std::exception& error) const {
  try {
    error_sink_(error);
  } catch (...) {
    // A sink that throws must not take the dispatch down with it.
  }
}

TextMeasurer& Surface::Measurer() const {
  return measurer_ ? *measurer_ : SystemTextMeasurer();
}

// Only the pointer is kept, so the measurer must outlive its use here; nullptr restores the system
// one.
void Surface::SetMeasurer(TextMeasurer* measurer) { measurer_ = measurer; }

}  // namespace zel::ui
