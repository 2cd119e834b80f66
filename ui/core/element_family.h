// A family of elements: index 0 is the template, created with the control; Load(i) makes
// a hidden copy of the template's current values. Registered with its surface by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/element.h"
#include "ui/core/input.h"

namespace zel::ui {

using MouseHandler = std::function<void(int index, const MouseArgs& args)>;
using ClickHandler = std::function<void(int index)>;

struct FamilyHandlers {
  MouseHandler mouse_move;
  MouseHandler mouse_down;
  MouseHandler mouse_up;
  ClickHandler click;
};

enum class FamilyShape : uint8_t { kPool, kSingle };

class FamilyBase {
 public:
  FamilyBase(const FamilyBase&) = delete;
  FamilyBase& operator=(const FamilyBase&) = delete;
  virtual ~FamilyBase();

  const std::string& Name() const { return name_; }
  ElementKind Kind() const { return kind_; }
  FamilyShape Shape() const { return shape_; }
  Surface& Owner() const { return *surface_; }

  // Highest loaded index (0 when only the template exists).
  int UBound() const;
  bool IsLoaded(int index) const;
  // Loaded indexes in ascending order.
  std::vector<int> LoadedIndexes() const;
  // The member at `index`, or nullptr when it is not loaded.
  Element* Find(int index) const;
  // The member at `index`; raises kErrIndexNotLoaded.
  Element& At(int index) const;

  void Load(int index);
  void Unload(int index);

  FamilyHandlers& Handlers() { return handlers_; }
  const FamilyHandlers& Handlers() const { return handlers_; }

 protected:
  FamilyBase(Surface& surface, std::string_view name, ElementKind kind, FamilyShape shape);
  // Creates the template; called once by the typed family's constructor.
  void CreateTemplate();

 private:
  virtual std::unique_ptr<Element> Make(int index) = 0;
  virtual void CopyTemplate(Element& target, const Element& from) = 0;

  Surface* surface_;
  std::string name_;
  ElementKind kind_;
  FamilyShape shape_;
  std::vector<std::unique_ptr<Element>> members_;  // by index; null where not loaded
  FamilyHandlers handlers_;
};

template <class T>
class ElementFamily : public FamilyBase {
 public:
  ElementFamily(Surface& surface, std::string_view name, FamilyShape shape = FamilyShape::kPool)
      : FamilyBase(surface, name, KindOf(), shape) {
    CreateTemplate();
  }

  T& operator()(int index) const { return static_cast<T&>(At(index)); }
  T* Get(int index) const { return static_cast<T*>(Find(index)); }

 private:
  static ElementKind KindOf();
  std::unique_ptr<Element> Make(int index) override {
    return std::make_unique<T>(Owner(), Name(), index);
  }
  void CopyTemplate(Element& target, const Element& from) override {
    static_cast<T&>(target).CopyFrom(static_cast<const T&>(from));
  }
};

class ImageElement;
class LabelElement;
template <>
inline ElementKind ElementFamily<ImageElement>::KindOf() { return ElementKind::kImage; }
template <>
inline ElementKind ElementFamily<LabelElement>::KindOf() { return ElementKind::kLabel; }

using ImageFamily = ElementFamily<ImageElement>;
using LabelFamily = ElementFamily<LabelElement>;

}  // namespace zel::ui
