// A window with no display: renders the form to memory, takes input by call or script, and
// keeps a clock that moves only when told to, so runs are reproducible. It is the embeddable
// form surface with nobody copying its pixels out.
#pragma once

#include "ui/window/form_surface.h"

namespace zel::ui {

class HeadlessWindow : public FormSurface {
 public:
  explicit HeadlessWindow(Form& form) : FormSurface(form) {}
};

}  // namespace zel::ui
