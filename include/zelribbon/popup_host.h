// What an embedding host implements to show the ribbon's popups (a button's drop-down menu,
// a collapsed group's buttons, a minimised ribbon's panel) in surfaces of its own, such as
// top-level popup windows that may reach past the ribbon and the host's window.
#pragma once

#include <cstdint>

#include "zelribbon/pixels.h"

namespace zel {

// A popup's id: no later popup of the process takes the id of one that closed.
using PopupId = uint64_t;

class PopupHost {
 public:
  virtual ~PopupHost() = default;

  // Popup `id` opened. `anchor` is what it hangs from and `rect` where the ribbon places it
  // (under the anchor, kept inside the room the host gave), both in the ribbon buffer's
  // pixels, so `rect` may lie past the buffer; the popup is `rect.width` x `rect.height`
  // pixels, the buffer EmbeddedRibbon::RenderPopup fills. The host shows a surface of that
  // size there (or wherever it sees fit beside the anchor) and renders into it when told a
  // render is due.
  virtual void OpenPopup(PopupId id, const PixelRect& anchor, const PixelRect& rect) = 0;
  // Popup `id` closed (chosen, Escape, a click outside it, the ribbon's own doing): the host
  // hides its surface and sends it nothing more.
  virtual void ClosePopup(PopupId id) = 0;
  // Both run in the middle of a change to the ribbon: they may create, show or hide the
  // host's surfaces, but must not call back into the ribbon.
};

}  // namespace zel
