// The common part of the lightweight elements a control is drawn from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/data/geometry.h"

namespace zel::ui {

class ElementVisitor;
class FamilyBase;
class Surface;

enum class ElementKind : uint8_t { kImage, kLabel };

class Element {
 public:
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element();

  ElementKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }  // the family's name
  int Index() const { return index_; }
  uint64_t Id() const { return id_; }  // unique within the surface, never reused
  Surface& Owner() const { return *surface_; }
  // The family that loaded the element (nullptr for a free-standing element).
  FamilyBase* Family() const { return family_; }

  float Left() const { return bounds_.left; }
  float Top() const { return bounds_.top; }
  float Width() const { return bounds_.width; }
  float Height() const { return bounds_.height; }
  const Bounds& GetBounds() const { return bounds_; }
  // Where the element shows on its surface: its bounds, mirrored on a mirrored surface.
  Bounds DrawnBounds() const;
  void SetLeft(float v);
  void SetTop(float v);
  void SetWidth(float v);
  void SetHeight(float v);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);

  // Calls the visitor's Visit for this element's kind.
  virtual void Accept(ElementVisitor& visitor) const = 0;
  // The text shown when the pointer rests on the element; empty for none.
  virtual const std::string& ToolTipText() const;
  // Shown under the text, in a smaller secondary style, when not empty; the text is then the
  // tip's title.
  virtual const std::string& ToolTipDescription() const;

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string v) { tag_ = std::move(v); }

  // 0 brings the element in front of every other element of its surface; 1 sends it to
  // the back.
  void ZOrder(int position = 0);
  uint64_t ZStamp() const { return z_stamp_; }

 protected:
  Element(Surface& surface, ElementKind kind, std::string_view name, int index);

  // Copies the common properties of another element (a template) onto this one.
  void CopyCommonFrom(const Element& other);
  // Records the element's area as needing a repaint when it is visible.
  void Invalidate();
  // Changes the bounds with the repaint bookkeeping.
  void SetBounds(const Bounds& b);

 private:
  friend class FamilyBase;
  friend class Surface;
  friend class ZOrderList;

  Surface* surface_;
  FamilyBase* family_ = nullptr;
  size_t slot_ = 0;    // position in the surface's element list
  size_t z_slot_ = 0;  // position in the surface's z-order list, while that is kept
  ElementKind kind_;
  std::string name_;
  int index_;
  uint64_t id_;
  uint64_t z_stamp_;
  Bounds bounds_;
  bool visible_ = true;
  std::string tag_;
};

}  // namespace zel::ui
