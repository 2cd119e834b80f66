// A child control with its own surface of elements, and the top-level form that holds it.
#pragma once

#include <string>
#include <vector>

#include "ui/core/overlay_mark.h"
#include "ui/core/popup_list.h"
#include "ui/core/surface.h"
#include "ui/core/tooltip_colors.h"
#include "ui/data/color.h"
#include "ui/pictures/picture.h"

namespace zel::ui {

class UserControl {
 public:
  UserControl();
  UserControl(const UserControl&) = delete;
  UserControl& operator=(const UserControl&) = delete;
  virtual ~UserControl();

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetLeft(float v);
  void SetTop(float v);
  // Size changes raise the size-change notification; setting the size again from inside it
  // re-raises it only while the size keeps changing.
  void SetWidth(float v) { SetSize(v, height_); }
  void SetHeight(float v) { SetSize(width_, v); }
  void SetSize(float width, float height);

  Color BackColor() const { return back_color_; }
  void SetBackColor(Color v);
  Color ForeColor() const { return fore_color_; }
  void SetForeColor(Color v);

  Surface& GetSurface() { return surface_; }
  const Surface& GetSurface() const { return surface_; }

  // What the window draws over the control's elements at each repaint; none by default.
  virtual OverlayMarks Overlay() const { return {}; }

  // What the window draws the tooltips of the control's elements in; neutral by default.
  virtual TooltipColors TipColors() const { return kPlainTooltipColors; }

  // The popups the control has open (ui/core/popup.h); none unless it opens some.
  PopupList& Popups() { return popups_; }
  const PopupList& Popups() const { return popups_; }

 protected:
  // The size-change notification.
  virtual void OnResize() {}

 private:
  Surface surface_;
  PopupList popups_{*this};
  float left_ = 0;
  float top_ = 0;
  float width_ = 0;
  float height_ = 0;
  Color back_color_ = 0x8000000Fu;
  Color fore_color_ = kSysWindowText;
  int resize_depth_ = 0;
};

class Form {
 public:
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v) { caption_ = std::move(v); }
  // Client area in twips.
  float ClientWidth() const { return client_width_; }
  float ClientHeight() const { return client_height_; }
  void SetClientSize(float width, float height);

  Color BackColor() const { return back_color_; }
  void SetBackColor(Color v);
  // Drawn unscaled at the top-left corner of the client area.
  const PicturePtr& Picture() const { return picture_; }
  void SetPicture(PicturePtr v);

  // Controls in stacking order, bottom first. The form does not own them.
  void AddControl(UserControl* control) { controls_.push_back(control); }
  const std::vector<UserControl*>& Controls() const { return controls_; }
  // The control that takes key input: the one last given to SetFocus while it is still on
  // the form, else the first control; nullptr on a form without controls.
  UserControl* Focused() const;
  void SetFocus(UserControl* control) { focused_ = control; }

  // Counts changes of the form's own look (colour, picture, size).
  uint64_t Revision() const { return revision_; }

 private:
  std::string caption_;
  float client_width_ = 0;
  float client_height_ = 0;
  Color back_color_ = 0x8000000Fu;
  PicturePtr picture_;
  std::vector<UserControl*> controls_;
  UserControl* focused_ = nullptr;
  uint64_t revision_ = 0;
};

}  // namespace zel::ui
