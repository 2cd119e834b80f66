/*
 * Builds a drop-down menu out of labels and images, then turns pointer and key input into a lit
 * row, a pressed row and one chosen item. The constructor fixes the order: KeyTips and row
 * positions are worked out first, because the frame and rows are built from them. Item i shares
 * its index with keytips_, row_top_ and row_height_, while its own elements sit at i + 1 in their
 * families. Clicks, Return, Space and KeyTips all end in Choose, which hands the item to
 * on_choose.
 */
#include "ribbon/menus/menu_popup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "ui/core/key.h"
#include "ui/core/surface.h"
#include "ui/data/geometry.h"

namespace zel {
namespace {

constexpr float kPx = ui::kTwipsPerPixel;

void Place(ui::Element& e, const ui::Bounds& b) {
  e.SetLeft(b.left);
  e.SetTop(b.top);
  e.SetWidth(b.width);
  e.SetHeight(b.height);
}

ui::LabelElement& Loaded(ui::LabelFamily& family, int index) {
  if (!family.IsLoaded(index)) family.Load(index);
  return family(index);
}

ui::ImageElement& Loaded(ui::ImageFamily& family, int index) {
  if (!family.IsLoaded(index)) family.Load(index);
  return family(index);
}

// An opaque label with no text serves as a filled rectangle, for the background, the border lines
// and the separators.
void Solid(ui::LabelElement& label, ui::Color color, const ui::Bounds& b) {
  label.SetBackStyle(ui::BackStyle::kOpaque);
  label.SetBackColor(color);
  label.SetCaption("");
  Place(label, b);
  label.SetVisible(true);
}

int PictureWidth(const ui::PicturePtr& picture) { return picture ? picture->Width() : 0; }

}  // namespace

MenuPopup::MenuPopup(std::string button, std::vector<MenuItem> items, const MenuLook& look,
                     float min_width, bool keytips)
    : ui::Popup(ui::PopupKind::kMenu, std::move(button)),
      items_(std::move(items)),
      look_(look),
      show_keytips_(keytips) {
  // Set before Layout, which sizes the menu by the widths its auto-sized captions report.
  if (look_.measurer) GetSurface().SetMeasurer(look_.measurer);
  SetBackColor(look_.back);
  AssignKeyTips();
  Layout(min_width);
  BuildFrame();
  BuildRows();
  GetSurface().SetKeyHandler([this](const ui::KeyArgs& args) { OnKey(args); });
  ui::FamilyHandlers& h = hit_.Handlers();
  h.mouse_move = [this](int index, const ui::MouseArgs&) {
    // Element indexes are one above item indexes. Moving onto a disabled row passes -1, which puts
    // the light out.
    Light(Usable(index - 1) ? index - 1 : -1);
  };
  h.mouse_down = [this](int index, const ui::MouseArgs& args) {
    if (args.button == MouseButton::kLeft && Usable(index - 1)) Press(index - 1);
  };
  h.mouse_up = [this](int, const ui::MouseArgs&) { Press(-1); };
  h.click = [this](int index) { Choose(index - 1); };
  // Starting from -1, the step tries item 0 first; with no usable item it gives -1 and nothing is
  // lit.
  if (show_keytips_) Light(Step(-1, 1));
}

// Takes any number, so callers may pass -1 for "no item" without testing it first.
bool MenuPopup::Usable(int i) const {
  if (i < 0 || i >= static_cast<int>(items_.size())) return false;
  const MenuItem& item = items_[static_cast<size_t>(i)];
  return !item.separator && item.enabled;
}

// The first letter or digit of the caption no item before took, else the first digit free. A
// disabled item gets none: typing it could do nothing, and it leaves its letter to the others.
void MenuPopup::AssignKeyTips() {
  // Holds upper-case characters, so case makes no difference: "Copy" takes C, "Cut" then takes U,
  // and a later "Cu" finds both gone and waits for a digit.
  std::set<char> taken;
  keytips_.assign(items_.size(), "");
  std::vector<size_t> left;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].separator || !items_[i].enabled) continue;
    // Goes byte by byte; the bytes of a non-ASCII UTF-8 character are above 127 and are skipped.
    for (char c : items_[i].caption) {
      const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127 ||
          taken.count(up) > 0) {
        continue;
      }
      taken.insert(up);
      keytips_[i] = std::string(1, up);
      break;
    }
    if (keytips_[i].empty()) left.push_back(i);
  }
  // Digits are handed out only after every caption has had its pick. Once 1 to 9 are used up, an
  // item keeps an empty KeyTip.
  for (size_t i : left) {
    for (char c = '1'; c <= '9'; ++c) {
      if (taken.count(c) > 0) continue;
      taken.insert(c);
      keytips_[i] = std::string(1, c);
      break;
    }
  }
}

// Stacks the rows downwards from the border and padding: item, separator, item gives 3 + 22 + 7 +
// 22 + 3 = 57 pixels. It appends to the row vectors, so it must run just once for a menu.
void MenuPopup::Layout(float min_width) {
  float top = (1 + kMenuPadding) * kPx;
  caption_width_ = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const float h = (items_[i].separator ? kMenuSeparatorHeight : kMenuRowHeight) * kPx;
    // Separators get an entry too, which keeps these vectors in step with items_.
    row_top_.push_back(top);
    row_height_.push_back(h);
    top += h;
    if (items_[i].separator) continue;
    ui::LabelElement& caption = Loaded(caption_, static_cast<int>(i) + 1);
    caption.SetFont(look_.font);
    caption.SetAutoSize(true);
    caption.SetCaption(items_[i].caption);
    caption_width_ = std::max(caption_width_, caption.Width());
  }
  height_ = top + (1 + kMenuPadding) * kPx;
  // Room on the right for the KeyTip badge.
  width_ = std::max({min_width, static_cast<float>(kMenuMinWidth) * kPx,
                     kMenuCaptionLeft * kPx + caption_width_ + 24 * kPx});
  // Whole pixels, so that the right border and what is placed from that edge fall on pixel
  // boundaries.
  width_ = std::round(width_ / kPx) * kPx;
}

// `i` must be an index into items_; it is not checked here, so -1 has to be dealt with before the
// call.
ui::Bounds MenuPopup::RowRect(int i) const {
  const auto row = static_cast<size_t>(i);
  return {0, row_top_[row], width_, row_height_[row]};
}

void MenuPopup::BuildFrame() {
  Solid(back_(0), look_.back, {0, 0, width_, height_});
  Solid(Loaded(border_, 1), look_.border, {0, 0, width_, kPx});
  Solid(Loaded(border_, 2), look_.border, {0, height_ - kPx, width_, kPx});
  Solid(Loaded(border_, 3), look_.border, {0, 0, kPx, height_});
  Solid(Loaded(border_, 4), look_.border, {width_ - kPx, 0, kPx, height_});
  border_(0).SetVisible(false);
  separator_(0).SetVisible(false);
  for (ui::ImageFamily* f : {&lit_left_, &lit_center_, &lit_right_, &pressed_left_,
                             &pressed_center_, &pressed_right_, &icon_}) {
    (*f)(0).SetVisible(false);
    (*f)(0).SetStretch(true);
  }
  caption_(0).SetVisible(false);
  keytip_(0).SetVisible(false);
  hit_(0).SetVisible(false);
}

void MenuPopup::BuildRows() {
  for (size_t n = 0; n < items_.size(); ++n) {
    const int i = static_cast<int>(n);
    const MenuItem& item = items_[n];
    const ui::Bounds row = RowRect(i);
    if (item.separator) {
      // One pixel high, 3 pixels down a 7-pixel row, so in its middle. In a menu 120 pixels wide
      // it runs from 26 to 117. A separator gets no hit label.
      Solid(Loaded(separator_, i + 1), look_.separator,
            {kMenuCaptionLeft * kPx - 4 * kPx, row.top + 3 * kPx,
             width_ - (kMenuCaptionLeft - 4 + 3) * kPx, kPx});
      continue;
    }
    // The check mark takes the place of the item's own picture.
    const ui::PicturePtr& picture = item.checked ? look_.check : item.picture;
    if (picture) {
      ui::ImageElement& icon = Loaded(icon_, i + 1);
      icon.SetStretch(true);
      icon.SetPicture(picture);
      Place(icon, {7 * kPx, row.top + 3 * kPx, 16 * kPx, 16 * kPx});
      icon.SetLook(item.enabled ? ui::PictureLook::kNormal : ui::PictureLook::kDimmed);
      icon.SetVisible(true);
    }
    // Layout has already loaded and sized this caption, so it is only placed and coloured here.
    ui::LabelElement& caption = caption_(i + 1);
    caption.SetBackStyle(ui::BackStyle::kTransparent);
    caption.SetForeColor(item.enabled ? look_.text : look_.grey_text);
    caption.SetLeft(kMenuCaptionLeft * kPx);
    caption.SetTop(row.top + std::round((row.height - caption.Height()) / 2 / kPx) * kPx);
    caption.SetVisible(true);
    if (show_keytips_ && !keytips_[n].empty()) {
      ui::LabelElement& badge = Loaded(keytip_, i + 1);
      badge.SetFont(look_.font);
      badge.SetAutoSize(true);
      badge.SetCaption(keytips_[n]);
      // Auto-sizing first gives the text's width and height; it is switched off before a wider
      // width is set, leaving room to centre the text.
      badge.SetAutoSize(false);
      badge.SetAlignment(ui::Alignment::kCenter);
      badge.SetBackStyle(ui::BackStyle::kOpaque);
      badge.SetBackColor(look_.border);
      badge.SetForeColor(look_.back);
      // At least 14 pixels wide: a text of 7 would give 13 and is raised to 14.
      badge.SetWidth(std::max(badge.Width() + 6 * kPx, 14 * kPx));
      badge.SetLeft(width_ - badge.Width() - 5 * kPx);
      badge.SetTop(row.top + std::round((row.height - badge.Height()) / 2 / kPx) * kPx);
      badge.SetVisible(true);
    }
    // A transparent label, last in the stacking order, takes the pointer for the whole row between
    // the side borders. Disabled items have one too, which is how moving onto them clears the
    // light.
    ui::LabelElement& hit = Loaded(hit_, i + 1);
    hit.SetBackStyle(ui::BackStyle::kTransparent);
    hit.SetCaption("");
    Place(hit, {kPx, row.top, width_ - 2 * kPx, row.height});
    hit.SetVisible(true);
  }
}

void MenuPopup::ShowFrame(ui::ImageFamily* const (&pieces)[3], const ui::PicturePtr (&pictures)[3],
                          const std::optional<ui::Tone>& tone, int row) {
  // Hidden first, so that row -1 or a missing picture leaves no frame behind.
  for (int p = 0; p < 3; ++p) (*pieces[p])(0).SetVisible(false);
  if (row < 0 || !pictures[0] || !pictures[1] || !pictures[2]) return;
  const ui::Bounds r = RowRect(row);
  const float left = 2 * kPx;
  const float right = width_ - 2 * kPx;
  const float lw = static_cast<float>(PictureWidth(pictures[0])) * kPx;
  const float rw = static_cast<float>(PictureWidth(pictures[2])) * kPx;
  // The end pieces keep their own width and the centre stretches between them. With ends of 4
  // pixels in a menu of 120, the pieces span 2 to 6, 6 to 114 and 114 to 118.
  const ui::Bounds places[3] = {{left, r.top, lw, r.height},
                                {left + lw, r.top, right - left - lw - rw, r.height},
                                {right - rw, r.top, rw, r.height}};
  for (int p = 0; p < 3; ++p) {
    ui::ImageElement& piece = (*pieces[p])(0);
    piece.SetPicture(pictures[p]);
    piece.SetTone(tone);
    piece.SetStretch(true);
    Place(piece, places[p]);
    piece.SetVisible(true);
  }
}

void MenuPopup::Light(int i) {
  // Pointer moves within one row repeat the same index; leaving early spares setting the frame
  // again.
  if (i == lit_) return;
  lit_ = i;
  ShowFrame({&lit_left_, &lit_center_, &lit_right_}, look_.hover, look_.hover_tone, i);
}

void MenuPopup::Press(int i) {
  if (i == pressed_) return;
  pressed_ = i;
  ShowFrame({&pressed_left_, &pressed_center_, &pressed_right_}, look_.pressed, look_.pressed_tone,
            i);
}

// Walks round the menu past separators and disabled items, trying `from` itself last, and gives -1
// when nothing is usable. An empty menu never enters the loop, so there is no division by zero.
int MenuPopup::Step(int from, int direction) const {
  const int n = static_cast<int>(items_.size());
  for (int k = 1; k <= n; ++k) {
    // In C++ the remainder of a negative number is not positive, hence the added n: from 0 going
    // up among 4 items, -1 becomes 3.
    const int i = ((from + direction * k) % n + n) % n;
    if (Usable(i)) return i;
  }
  return -1;
}

void MenuPopup::OnKey(const ui::KeyArgs& args) {
  if (!args.down || items_.empty()) return;
  switch (args.key) {
    case Key::kDown:
      Light(Step(lit_ < 0 ? -1 : lit_, 1));
      return;
    case Key::kUp:
      // With nothing lit, going up from 0 wraps to the last item.
      Light(Step(lit_ < 0 ? 0 : lit_, -1));
      return;
    case Key::kReturn:
    case Key::kSpace:
      // With nothing lit this passes -1, which Choose ignores.
      Choose(lit_);
      return;
    default:
      break;
  }
  const char c = ui::KeyChar(args.key);
  if (c == 0) return;
  for (size_t i = 0; i < items_.size(); ++i) {
    // KeyTips work even when the badges are not shown. An empty one never matches a single
    // character.
    if (keytips_[i] == std::string(1, c)) {
      Choose(static_cast<int>(i));
      return;
    }
  }
}

void MenuPopup::Choose(int i) {
  if (!Usable(i)) return;
  // A copy: the handler closes the menu, and the host's may change the button's menu.
  const MenuItem item = items_[static_cast<size_t>(i)];
  // The handler may close this menu, so no member is to be used after the call.
  if (on_choose) on_choose(item);
}

// Separators are left out, so a position in this list is not an index into items_.
std::vector<ui::PopupItem> MenuPopup::Items() const {
  std::vector<ui::PopupItem> out;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].separator) continue;
    out.push_back({"menuitem", items_[i].id, items_[i].caption, RowRect(static_cast<int>(i))});
  }
  return out;
}

// Clears a light set by the arrows as well; the next Down starts again from the first usable item.
void MenuPopup::PointerLeft() {
  Press(-1);
  Light(-1);
}

void MenuPopup::Closed(ui::PopupClose) {
  if (on_closed) on_closed();
}

}  // namespace zel
