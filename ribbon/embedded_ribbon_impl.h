// The inside of an EmbeddedRibbon, shared by the files that implement its members: one
// ribbon on a form of its own size, shown through the toolkit's form surface.
#pragma once

#include <memory>
#include <string>

#include "ribbon/ribbon_control.h"
#include "ribbon/scale_dressing.h"
#include "ui/core/user_control.h"
#include "ui/render/framebuffer.h"
#include "ui/window/form_surface.h"
#include "zelribbon/embedded_ribbon.h"

namespace zel {
namespace embedded {

// Each raises kErrInvalidArgument, from the embedded ribbon, saying why.
[[noreturn]] void Refuse(const std::string& why);
void CheckButton(MouseButton button);
void CheckFormat(PixelFormat format);
// The design's twips for `width` pixels at `scale`.
float TwipsFor(int width, double scale);
// Copies `r` of `frame` into a host's buffer of `stride` bytes a row, in `format`.
void CopyRect(const ui::Framebuffer& frame, const ui::PixelBox& r, uint8_t* pixels, int stride,
              PixelFormat format);

}  // namespace embedded

struct EmbeddedRibbon::Impl {
  Impl(int width, double scale) : scale(scale) {
    ui::UserControl& control = ControlOf(ribbon);
    control.SetSize(embedded::TwipsFor(width, scale), control.Height());
    if (scale != 1) DressForScale(ribbon, scale);
    form.AddControl(&control);
    FitForm();
  }

  void MakeSurface() {
    surface = std::make_unique<ui::FormSurface>(form);
    surface->SetScale(scale);
  }

  // The form is exactly the ribbon, which keeps its own height.
  void FitForm() {
    const ui::UserControl& control = ControlOf(ribbon);
    if (form.ClientWidth() != control.Width() || form.ClientHeight() != control.Height()) {
      form.SetClientSize(control.Width(), control.Height());
    }
  }

  double scale;
  ui::Form form;
  ZelRibbon ribbon;
  PopupHost* popup_host = nullptr;
  // Declared last: it watches the form and the ribbon, and goes first.
  std::unique_ptr<ui::FormSurface> surface;
};

}  // namespace zel
