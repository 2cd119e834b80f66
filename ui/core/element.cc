/*
 * Ties an element to its surface: construction takes an id and a stacking stamp from it and
 * attaches, and destruction detaches, so the surface must outlive the element. The single-edge
 * setters go through SetBounds, which marks both the old and the new place for repaint.
 */
#include "ui/core/element.h"

#include "ui/core/surface.h"

namespace zel::ui {

Element::Element(Surface& surface, ElementKind kind, std::string_view name, int index)
    : surface_(&surface),
      kind_(kind),
      name_(name),
      index_(index),
      id_(surface.NextId()),
      z_stamp_(surface.NextStamp()) {
  surface_->Attach(this);
}

namespace {

const std::string& NoText() {
  static const std::string kNone;
  return kNone;
}

}  // namespace

const std::string& Element::ToolTipText() const { return NoText(); }

const std::string& Element::ToolTipDescription() const { return NoText(); }

Element::~Element() {
  Invalidate();
  surface_->Detach(this);
}

Bounds Element::DrawnBounds() const { return surface_->Drawn(bounds_); }

void Element::Invalidate() {
  if (visible_) surface_->Invalidate(DrawnBounds());
}

void Element::SetBounds(const Bounds& b) {
  if (b == bounds_) return;
  // Marks the place being left while bounds_ still holds it; the second call marks the new place.
  Invalidate();
  bounds_ = b;
  surface_->BoxChanged(this);
  Invalidate();
}

void Element::SetLeft(float v) {
  Bounds b = bounds_;
  b.left = v;
  SetBounds(b);
}

void Element::SetTop(float v) {
  Bounds b = bounds_;
  b.top = v;
  SetBounds(b);
}

void Element::SetWidth(float v) {
  Bounds b = bounds_;
  b.width = v;
  SetBounds(b);
}

void Element::SetHeight(float v) {
  Bounds b = bounds_;
  b.height = v;
  SetBounds(b);
}

void Element::SetVisible(bool v) {
  if (v == visible_) return;
  // Hiding has to mark the area first, because Invalidate does nothing once visible_ is false.
  if (visible_) Invalidate();
  visible_ = v;
  surface_->BoxChanged(this);
  Invalidate();
}

void Element::ZOrder(int position) {
  // A position other than 0 sends the element to the back, not just 1.
  if (position == 0) {
    z_stamp_ = surface_->NextStamp();
    surface_->Fronted(this);
  } else {
    z_stamp_ = surface_->BackStamp();
    surface_->Backed();
  }
  Invalidate();
}

void Element::CopyCommonFrom(const Element& other) {
  // A fresh copy is hidden, so nothing on screen changes yet.
  visible_ = false;
  bounds_ = other.bounds_;
  surface_->BoxChanged(this);
  tag_ = other.tag_;
}

}  // namespace zel::ui
