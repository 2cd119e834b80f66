/*
 * Owns one family's elements in a vector indexed by element number, with null where nothing is
 * loaded. CreateTemplate has to fill slot 0 before Load can copy from it. Unload refuses slot 0
 * and trims empty slots off the end, so the last slot stays filled and UBound is the size less
 * one.
 */
#include "ui/core/element_family.h"

#include <string>

#include "ui/core/surface.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::ui {
namespace {

// The index range of a pool: indexes are 16-bit signed and never negative.
constexpr int kMaxIndex = 32767;

std::string Describe(const std::string& name, int index) {
  return name + "(" + std::to_string(index) + ")";
}

}  // namespace

FamilyBase::FamilyBase(Surface& surface, std::string_view name, ElementKind kind,
                       FamilyShape shape)
    : surface_(&surface), name_(name), kind_(kind), shape_(shape) {
  surface_->Register(this);
}

FamilyBase::~FamilyBase() {
  // Destroys the members while the family is still registered; each detaches itself from the
  // surface as it goes.
  members_.clear();
  surface_->Unregister(this);
}

// Kept out of the base constructor, where the typed family's Make could not be reached yet.
void FamilyBase::CreateTemplate() {
  members_.push_back(Make(0));
  members_[0]->family_ = this;
}

int FamilyBase::UBound() const { return static_cast<int>(members_.size()) - 1; }

bool FamilyBase::IsLoaded(int index) const { return Find(index) != nullptr; }

std::vector<int> FamilyBase::LoadedIndexes() const {
  std::vector<int> out;
  for (size_t i = 0; i < members_.size(); ++i) {
    if (members_[i]) out.push_back(static_cast<int>(i));
  }
  return out;
}

Element* FamilyBase::Find(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= members_.size()) return nullptr;
  return members_[index].get();
}

Element& FamilyBase::At(int index) const {
  Element* e = Find(index);
  if (!e) {
    throw Error(kErrIndexNotLoaded, kToolkitSource,
                "Element " + Describe(name_, index) + " is not loaded");
  }
  return *e;
}

void FamilyBase::Load(int index) {
  if (shape_ == FamilyShape::kSingle) {
    throw Error(kErrNotAPool, kToolkitSource, name_ + " is a single element, not a pool");
  }
  if (index < 0 || index > kMaxIndex) {
    throw Error(kErrSubscriptOutOfRange, kToolkitSource,
                "Subscript out of range: cannot load " + Describe(name_, index));
  }
  if (IsLoaded(index)) {
    throw Error(kErrIndexAlreadyLoaded, kToolkitSource,
                "Element " + Describe(name_, index) + " is already loaded");
  }
  // The member is completed before it enters the vector, so a throw from Make or CopyTemplate
  // leaves members_ as it was.
  std::unique_ptr<Element> member = Make(index);
  member->family_ = this;
  CopyTemplate(*member, *members_[0]);
  // With only the template loaded, Load(5) grows the vector from 1 to 6 slots and leaves 1 to 4
  // null.
  if (static_cast<size_t>(index) >= members_.size()) members_.resize(index + 1);
  members_[index] = std::move(member);
}

void FamilyBase::Unload(int index) {
  if (shape_ == FamilyShape::kSingle) {
    throw Error(kErrNotAPool, kToolkitSource, name_ + " is a single element, not a pool");
  }
  if (index == 0) {
    throw Error(kErrUnloadTemplate, kToolkitSource,
                "Cannot unload " + Describe(name_, 0) + ": it is the family's template");
  }
  if (!IsLoaded(index)) {
    throw Error(kErrIndexNotLoaded, kToolkitSource,
                "Element " + Describe(name_, index) + " is not loaded");
  }
  // Move it out first so that the family is consistent while the element is destroyed.
  std::unique_ptr<Element> gone = std::move(members_[index]);
  while (members_.size() > 1 && !members_.back()) members_.pop_back();
  // With 0, 2 and 5 loaded, unloading 5 has by now cut the vector to 3 slots, so UBound already
  // gives 2 while the destructor runs.
  gone.reset();
}

}  // namespace zel::ui
