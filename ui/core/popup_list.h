// The popups a control has open, bottom first, and where they may go. A closed popup is kept
// until Sweep(), since closing one is often what its own handler does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/data/geometry.h"

namespace zel::ui {

class Popup;
class UserControl;
enum class PopupClose : uint8_t;

class PopupList {
 public:
  explicit PopupList(const UserControl& owner);
  PopupList(const PopupList&) = delete;
  PopupList& operator=(const PopupList&) = delete;
  ~PopupList();

  // Opens `popup` anchored to `anchor` (the owner's twips), placed by PlacePopup in the room.
  Popup& Open(std::unique_ptr<Popup> popup, const Bounds& anchor, float width, float height);
  // Closes `popup` and those opened after it, top first; nothing for one not open.
  void Close(const Popup* popup, PopupClose why);
  void CloseAll(PopupClose why);
  // Frees the popups closed since the last call; run when no handler of theirs is running.
  void Sweep();

  bool Empty() const { return open_.empty(); }
  const std::vector<std::unique_ptr<Popup>>& Open() const { return open_; }
  Popup* Top() const { return open_.empty() ? nullptr : open_.back().get(); }

  // Where popups may go, in the twips of the owner's form: the form's client area, which the
  // window sets; unbounded until then.
  const Bounds& Room() const { return room_; }
  void SetRoom(const Bounds& room) { room_ = room; }
  // Called whenever a popup opens, closes or changes what it shows; it may only take note.
  void SetChangeHook(std::function<void()> hook);

 private:
  const UserControl& owner_;
  std::vector<std::unique_ptr<Popup>> open_;
  std::vector<std::unique_ptr<Popup>> closed_;
  Bounds room_{-1e9f, -1e9f, 2e9f, 2e9f};
  std::function<void()> change_hook_;
};

}  // namespace zel::ui
