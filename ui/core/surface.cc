#include "ui/core/surface.h"

#include <algorithm>

#include "ui/core/element_family.h"
#include "ui/text/text.h"

namespace zel::ui {

Surface::Surface() = default;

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

void Surface::SetMirrored(bool mirrored) {
  if (mirrored == mirrored_) return;
  mirrored_ = mirrored;
  InvalidateAll();
}

// --- hit testing

Element* Surface::HitTest(float x, float y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
  const std::vector<Element*>& order = ZOrdered();
  const std::vector<ZBox>& boxes = ZOrderedBoxes();
  for (size_t i = order.size(); i-- > 0;) {
    if (boxes[i].visible && Drawn(boxes[i].bounds).Contains(x, y)) return order[i];
  }
  return nullptr;
}

Element* Surface::HitTestPixel(int x, int y) const {
  if (last_hit_.valid && last_hit_.x == x && last_hit_.y == y && last_hit_.revision == revision_) {
    return last_hit_.element;
  }
  Element* hit = HitTest(static_cast<float>(x) * kTwipsPerPixel + kTwipsPerPixel / 2,
                         static_cast<float>(y) * kTwipsPerPixel + kTwipsPerPixel / 2);
  last_hit_ = {true, x, y, revision_, hit};
  return hit;
}

// --- repaint bookkeeping

void Surface::Invalidate(const Bounds& area) {
  Touch();
  dirty_.Add(area);
}

void Surface::InvalidateAll() {
  Touch();
  dirty_.AddAll();
}

void Surface::ClearDirty() { dirty_.Clear(); }

// --- input

void Surface::PostInput(const InputEvent& event) { queue_.Post(event); }

void Surface::SetPumpHooks(std::function<void()> before, std::function<void()> after) {
  pump_before_ = std::move(before);
  pump_after_ = std::move(after);
}

void Surface::DoEvents() {
  if (pump_before_) pump_before_();
  const uint64_t mark = queue_.Mark();
  while (const std::optional<InputEvent> event = queue_.TakeBefore(mark)) Dispatch(*event);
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
      pointer_inside_ = false;
      break;
    case InputType::kKeyDown:
    case InputType::kKeyUp:
      DispatchKey(event);
      break;
  }
}

void Surface::SetKeyHandler(std::function<void(const KeyArgs&)> handler) {
  key_handler_ = std::move(handler);
}

void Surface::SetPressObserver(std::function<void()> observer) {
  press_observer_ = std::move(observer);
}

void Surface::DispatchKey(const InputEvent& ev) {
  if (!key_handler_) return;
  const KeyArgs args{ev.key, ev.modifiers, ev.type == InputType::kKeyDown};
  // A copy: the handler may replace itself.
  const std::function<void(const KeyArgs&)> handler = key_handler_;
  errors_.Run([&] { handler(args); }, "unknown exception in a key handler");
}

Surface::ElementRef Surface::RefOf(const Element* e) {
  if (!e) return {};
  return {e->Name(), e->Index(), e->Id()};
}

Element* Surface::Resolve(const ElementRef& ref) const {
  if (ref.id == 0) return nullptr;
  Element* e = Find(ref.name, ref.index);
  return e && e->Id() == ref.id ? e : nullptr;
}

Element* Surface::Captured() const {
  for (int slot = 0; slot < PressTracker<ElementRef>::kSlots; ++slot) {
    if (Element* e = Resolve(presses_.PressedBy(slot))) return e;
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
  if (press_observer_) {
    const std::function<void()> observer = press_observer_;
    errors_.Run(observer, "unknown exception in a press observer");
  }
  Element* target = HitTestPixel(ev.x, ev.y);
  presses_.Press(ev.button, RefOf(target));
  Call(target, InputType::kDown, ev);
}

void Surface::DispatchUp(const InputEvent& ev) {
  pointer_x_ = ev.x;
  pointer_y_ = ev.y;
  if (!presses_.Held(ev.button)) return;  // a release without its press
  const ElementRef under = RefOf(HitTestPixel(ev.x, ev.y));
  // Each release goes to the element that took its own press, wherever the pointer is now, so
  // a pressed look shown on the press is always taken back, also when the presses of several
  // buttons overlap. Taken out before the handler runs, which may press again in a nested
  // DoEvents.
  const ElementRef pressed = *presses_.Release(ev.button);
  Call(Resolve(pressed), InputType::kUp, ev);
  if (ev.button != MouseButton::kLeft || pressed.id == 0 || pressed.id != under.id) return;
  RaiseClick(pressed);
}

void Surface::RaiseClick(const ElementRef& pressed) {
  // Resolved again: the up handler may have unloaded the element.
  Element* clicked = Resolve(pressed);
  if (!clicked || !clicked->Family() || !clicked->Family()->Handlers().click) return;
  const int index = clicked->Index();
  ClickHandler& handler = clicked->Family()->Handlers().click;
  errors_.Run([&] { handler(index); }, "unknown exception in a click handler");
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
    default:
      return;
  }
  if (!*handler) return;
  const MouseArgs args{ev.button, 0, static_cast<float>(ev.x) * kTwipsPerPixel,
                       static_cast<float>(ev.y) * kTwipsPerPixel};
  const int index = target->Index();
  errors_.Run([&] { (*handler)(index, args); }, "unknown exception in a mouse handler");
}

// --- errors and text

void Surface::SetErrorSink(ErrorSink sink) { errors_.SetSink(std::move(sink)); }

void Surface::ReportError(const std::exception& error) const { errors_.Report(error); }

TextMeasurer& Surface::Measurer() const { return measurer_ ? *measurer_ : SystemTextMeasurer(); }

void Surface::SetMeasurer(TextMeasurer* measurer) { measurer_ = measurer; }

}  // namespace zel::ui
