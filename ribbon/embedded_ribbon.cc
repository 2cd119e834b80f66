// One ribbon on a form of its own size, shown through the toolkit's form surface.
#include "zelribbon/embedded_ribbon.h"

#include <cmath>
#include <string>

#include "ribbon/embedded_ribbon_impl.h"
#include "ribbon/ribbon_control.h"
#include "ribbon/scale_dressing.h"
#include "ui/core/user_control.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/geometry.h"
#include "ui/render/renderer.h"
#include "ui/window/form_surface.h"

namespace zel {
namespace embedded {

constexpr const char* kEmbeddedSource = "ZelRibbon.EmbeddedRibbon";

// Never returns, so the checks that call it need no else branch and the code after them can rely
// on the argument.
void Refuse(const std::string& why) { throw Error(kErrInvalidArgument, kEmbeddedSource, why); }

void CheckButton(MouseButton button) {
  if (button != MouseButton::kLeft && button != MouseButton::kRight &&
      button != MouseButton::kMiddle) {
    Refuse("mouse button " + std::to_string(static_cast<int>(button)) +
           " is not left, right or middle");
  }
}

void CheckFormat(PixelFormat format) {
  if (format != PixelFormat::kRGBA8888 && format != PixelFormat::kBGRA8888) {
    Refuse("pixel format " + std::to_string(static_cast<int>(format)) + " is unknown");
  }
}

// A larger scale means fewer twips for the same pixels: 800 pixels at scale 2 give the same width
// as 400 at scale 1. The division is done in double and narrowed once at the end.
float TwipsFor(int width, double scale) {
  return static_cast<float>(width * static_cast<double>(ui::kTwipsPerPixel) / scale);
}

namespace {

// The frame keeps red in the lowest byte. 0xFF332211 is written as 11 22 33 FF for RGBA and 33 22
// 11 FF for BGRA; the last byte is FF whatever the frame holds there.
void WritePixel(uint32_t abgr, PixelFormat format, uint8_t* out) {
  const uint8_t r = abgr & 0xFF, g = (abgr >> 8) & 0xFF, b = (abgr >> 16) & 0xFF;
  out[0] = format == PixelFormat::kRGBA8888 ? r : b;
  out[1] = g;
  out[2] = format == PixelFormat::kRGBA8888 ? b : r;
  out[3] = 0xFF;
}

}  // namespace

// The right and bottom edges are exclusive, and a pixel has the same coordinates in the frame and
// in the buffer. Nothing is clipped, so `r` must lie within both. Bytes outside `r` stay as they
// were, which lets a host keep one buffer between calls.
void CopyRect(const ui::Framebuffer& frame, const ui::PixelBox& r, uint8_t* pixels, int stride,
              PixelFormat format) {
  for (int y = r.y0; y < r.y1; ++y) {
    const uint32_t* from = frame.Row(y);
    uint8_t* to = pixels + static_cast<size_t>(y) * stride;
    for (int x = r.x0; x < r.x1; ++x) WritePixel(from[x], format, to + static_cast<size_t>(x) * 4);
  }
}

}  // namespace embedded

namespace {

using embedded::Refuse;

void CheckWidth(int width) {
  if (width < 1 || width > EmbeddedRibbon::kMaxWidth) {
    Refuse("width " + std::to_string(width) + " is outside 1.." +
           std::to_string(EmbeddedRibbon::kMaxWidth) + " pixels");
  }
}

void CheckScale(double scale) {
  if (!ui::IsValidScale(scale)) {
    Refuse("scale " + std::to_string(scale) + " is outside " + std::to_string(ui::kMinScale) +
           " to " + std::to_string(ui::kMaxScale));
  }
}

}  // namespace

using embedded::CheckButton;
using embedded::Refuse;
using embedded::TwipsFor;

// The arguments are checked before anything is built. The properties are set before the surface is
// made, so it starts out on a ribbon that already has its values.
EmbeddedRibbon::EmbeddedRibbon(int width, double scale) {
  CheckWidth(width);
  CheckScale(scale);
  impl_ = std::make_unique<Impl>(width, scale);
  impl_->ribbon.UserControl_InitProperties();
  impl_->MakeSurface();
}

// The Impl constructor dresses the ribbon for a scale other than 1 before the saved properties are
// read, so the theme need not be applied again here as it is in SetScale.
EmbeddedRibbon::EmbeddedRibbon(int width, const PropertyBag& saved, double scale) {
  CheckWidth(width);
  CheckScale(scale);
  impl_ = std::make_unique<Impl>(width, scale);
  impl_->ribbon.UserControl_ReadProperties(saved);
  impl_->MakeSurface();
}

// A ribbon that was moved from has no Impl left, and the members below use it unchecked; such an
// object can only be destroyed or assigned to.
EmbeddedRibbon::EmbeddedRibbon(EmbeddedRibbon&&) noexcept = default;
EmbeddedRibbon& EmbeddedRibbon::operator=(EmbeddedRibbon&&) noexcept = default;
EmbeddedRibbon::~EmbeddedRibbon() = default;

ZelRibbon& EmbeddedRibbon::Ribbon() { return impl_->ribbon; }
const ZelRibbon& EmbeddedRibbon::Ribbon() const { return impl_->ribbon; }

int EmbeddedRibbon::PixelWidth() const {
  return ui::TwipsToPixel(impl_->form.ClientWidth(), impl_->scale);
}
// The control's own: minimising it changes it before the next Render fits the form.
int EmbeddedRibbon::PixelHeight() const {
  return ui::TwipsToPixel(ControlOf(impl_->ribbon).Height(), impl_->scale);
}
int EmbeddedRibbon::Width() const { return PixelWidth(); }
int EmbeddedRibbon::Height() const { return PixelHeight(); }
double EmbeddedRibbon::Scale() const { return impl_->scale; }

// Rounds each edge outwards so that no partly covered pixel is lost. At scale 1.5, x 1 and width 2
// span 1.5 to 4.5, giving left 1, right 5 and width 4; scaling the width alone would give 3 and
// stop short.
PixelRect EmbeddedRibbon::ToBufferPixels(const PixelRect& design_rect) const {
  const double scale = impl_->scale;
  const int left = static_cast<int>(std::floor(design_rect.x * scale));
  const int top = static_cast<int>(std::floor(design_rect.y * scale));
  const int right = static_cast<int>(std::ceil((design_rect.x + design_rect.width) * scale));
  const int bottom = static_cast<int>(std::ceil((design_rect.y + design_rect.height) * scale));
  return {left, top, right - left, bottom - top};
}

std::vector<PixelRect> EmbeddedRibbon::Render(uint8_t* pixels, int stride_bytes,
                                              PixelFormat format) {
  if (!pixels) Refuse("the pixel buffer is null");
  embedded::CheckFormat(format);
  // Comes before the stride check, since PixelWidth reads the form and the control may have
  // changed since the last call.
  impl_->FitForm();
  if (stride_bytes < PixelWidth() * 4) {
    Refuse("a stride of " + std::to_string(stride_bytes) + " bytes is below " +
           std::to_string(PixelWidth()) + " pixels of 4 bytes");
  }
  // Taken only after every argument has passed, so a refused call leaves the pending damage for
  // the next one.
  const std::vector<ui::PixelBox> damage = impl_->surface->TakeDamage();
  const ui::Framebuffer& frame = impl_->surface->Frame();
  std::vector<PixelRect> written;
  written.reserve(damage.size());
  for (const ui::PixelBox& r : damage) {
    embedded::CopyRect(frame, r, pixels, stride_bytes, format);
    written.push_back({r.x0, r.y0, r.Width(), r.Height()});
  }
  return written;
}

void EmbeddedRibbon::PointerMove(int x, int y) { impl_->surface->MoveTo(x, y); }

void EmbeddedRibbon::PointerDown(MouseButton button) {
  CheckButton(button);
  impl_->surface->Press(button);
}

void EmbeddedRibbon::PointerUp(MouseButton button) {
  CheckButton(button);
  impl_->surface->Release(button);
}

void EmbeddedRibbon::PointerLeave() { impl_->surface->Leave(); }

void EmbeddedRibbon::AdvanceTime(int64_t ms) {
  if (ms < 0) Refuse("time cannot go back: " + std::to_string(ms) + " ms");
  impl_->surface->Wait(ms);
}

// Only the width is given; the control keeps its height. Fitting the form here makes PixelWidth
// right at once, and the full invalidation makes the next Render write every pixel, as a buffer of
// another width needs.
void EmbeddedRibbon::Resize(int width) {
  CheckWidth(width);
  ui::UserControl& control = ControlOf(impl_->ribbon);
  control.SetSize(TwipsFor(width, impl_->scale), control.Height());
  impl_->FitForm();
  impl_->surface->InvalidateAll();
}

void EmbeddedRibbon::SetScale(double scale) {
  CheckScale(scale);
  // The width in twips stays, so the pixel width follows the scale: 800 pixels at scale 1 become
  // 1600 at 2. The limit is tested before anything changes, so a refusal leaves the old scale in
  // force.
  const int width = ui::TwipsToPixel(impl_->form.ClientWidth(), scale);
  if (width > kMaxWidth) {
    Refuse("scale " + std::to_string(scale) + " would make the ribbon " + std::to_string(width) +
           " pixels wide, past " + std::to_string(kMaxWidth));
  }
  // The scale is kept twice, here for the pixel sizes and in the surface for drawing, and the two
  // must change together.
  impl_->scale = scale;
  impl_->surface->SetScale(scale);
  // Skins are drawn for a density: a theme already applied is dressed again and the ribbon
  // built again with the new one's pictures.
  DressForScale(impl_->ribbon, scale);
  if (impl_->ribbon.IsPropertyChanged("Theme")) ReapplyTheme(impl_->ribbon);
  impl_->ribbon.Refresh();
  impl_->surface->InvalidateAll();
}

void EmbeddedRibbon::KeyDown(Key key, KeyModifiers modifiers) {
  impl_->surface->KeyDown(key, modifiers);
}

void EmbeddedRibbon::KeyUp(Key key, KeyModifiers modifiers) {
  impl_->surface->KeyUp(key, modifiers);
}

void EmbeddedRibbon::SetRightToLeft(bool right_to_left) { Ribbon().SetRightToLeft(right_to_left); }
bool EmbeddedRibbon::RightToLeft() const { return Ribbon().RightToLeft(); }

void EmbeddedRibbon::InvalidateAll() { impl_->surface->InvalidateAll(); }

void EmbeddedRibbon::SetNeedsRender(std::function<void()> callback) {
  impl_->surface->SetNeedsRender(std::move(callback));
}

std::optional<TooltipInfo> EmbeddedRibbon::Tooltip() const {
  const ui::Tooltip& tip = impl_->surface->GetTooltip();
  if (!tip.Visible()) return std::nullopt;
  const ui::PixelBox box = tip.Rect();
  // The box's top left corner is given twice, on its own and as part of the rectangle.
  return TooltipInfo{
      tip.Text(), box.x0, box.y0, {box.x0, box.y0, box.Width(), box.Height()}, tip.Description()};
}

void EmbeddedRibbon::SetColorScheme(ColorScheme scheme) {
  // Setting the scheme already in use returns early and spares a rebuild and a full repaint.
  if (scheme == impl_->ribbon.GetColorScheme()) return;
  impl_->ribbon.SetColorScheme(scheme);
  impl_->ribbon.Refresh();
  impl_->surface->InvalidateAll();
}

ColorScheme EmbeddedRibbon::GetColorScheme() const { return impl_->ribbon.GetColorScheme(); }

}  // namespace zel
