// How a contextual group shows on the strip: its tabs' pieces tinted with its colour, a line
// of the colour along their top and a header with the caption, both spanning exactly the
// group's shown tabs. Line and header lie in the strip's top margin, above the captions, and
// under every tab's hit area, so no tab moves, grows or stops taking the pointer.
#include <algorithm>
#include <cmath>
#include <optional>

#include "ribbon/ribbon_impl.h"

namespace zel {
namespace {

// `t` of the way from a to b, channel by channel.
ui::Color Mix(ui::Color a, ui::Color b, double t) {
  auto channel = [&](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(x + (y - x) * t));
  };
  return ui::Rgb(channel(ui::RedOf(a), ui::RedOf(b)), channel(ui::GreenOf(a), ui::GreenOf(b)),
                 channel(ui::BlueOf(a), ui::BlueOf(b)));
}

constexpr ui::Color kWhite = 0xFFFFFF;
constexpr ui::Color kBlack = 0x000000;

// The pieces keep their light and shade; only their hue turns to the group's.
ui::Tone TintOf(ui::Color color) { return {Mix(color, kWhite, 0.82), Mix(color, kBlack, 0.45)}; }

// Small enough for its line to fit the header at every scale.
const ui::Font& HeaderFont() {
  static const ui::Font font{"Verdana", 4.5f, false};
  return font;
}

// The left and right edges of the hit areas of a group's shown tabs; right < left for none.
struct Span {
  float left = 0;
  float right = -1;
  std::optional<float> first_edge;  // where a group with no tab shown puts its empty header
};

void Place(ui::Element& e, const ui::Bounds& b) {
  e.SetLeft(b.left);
  e.SetTop(b.top);
  e.SetWidth(b.width);
  e.SetHeight(b.height);
}

}  // namespace

void ZelRibbon::Impl::ShowTabGroups() {
  if (!tab_groups_) return;
  const RibbonElements& e = elements_;
  std::vector<Span> spans(tab_groups_->groups.size());
  for (int i = 0; i < tables_.TabCount && i <= e.TabMouse.UBound(); ++i) {
    const ContextualGroup* group = GroupOfTab(i);
    const std::optional<ui::Tone> tone =
        group ? std::optional<ui::Tone>(TintOf(group->color)) : std::nullopt;
    for (const ui::ImageFamily* piece : {&e.Tab_left, &e.Tab_center, &e.Tab_right, &e.Tab_left_over,
                                         &e.Tab_center_over, &e.Tab_right_over}) {
      if (ui::ImageElement* p = piece->Get(i)) p->SetTone(tone);
    }
    const ui::LabelElement* hit = e.TabMouse.Get(i);
    if (group == nullptr || hit == nullptr) continue;
    Span& s = spans[group - tab_groups_->groups.data()];
    const float left = hit->Left(), right = hit->Left() + hit->Width();
    if (!s.first_edge) s.first_edge = left;
    if (!TabShown(i)) continue;
    s = s.right < s.left ? Span{left, right, s.first_edge}
                         : Span{std::min(s.left, left), std::max(s.right, right), s.first_edge};
  }
  ContextualGroups& all = *tab_groups_;
  for (size_t g = 0; g < all.groups.size(); ++g) {
    ContextualGroup& group = all.groups[g];
    const int k = static_cast<int>(g);
    if (k > 0 && !all.header.IsLoaded(k)) {
      all.header.Load(k);
      all.line.Load(k);
    }
    const Span s = spans[g];
    const float width = std::max(0.0f, s.right - s.left);
    group.header = {s.right < s.left ? s.first_edge.value_or(0) : s.left, 0, width,
                    kTabGroupHeaderHeight};
    ui::LabelElement& line = all.line(k);
    Place(line, {group.header.left, 0, width, kTabGroupLineHeight});
    line.SetBackStyle(ui::BackStyle::kOpaque);
    line.SetBackColor(group.color);
    ui::LabelElement& header = all.header(k);
    Place(header, {group.header.left, kTabGroupLineHeight, width,
                   kTabGroupHeaderHeight - kTabGroupLineHeight});
    header.SetBackStyle(ui::BackStyle::kOpaque);
    header.SetBackColor(Mix(group.color, kWhite, 0.7));
    header.SetForeColor(Mix(group.color, kBlack, 0.55));
    header.SetFont(HeaderFont());
    header.SetAlignment(ui::Alignment::kCenter);
    header.SetCaption(group.caption);
    const bool shown = group.visible && width > 0;
    for (ui::LabelElement* part : {&line, &header}) {
      part->SetVisible(shown);
      part->ZOrder(0);
    }
  }
  // The hit areas stay on top, so a press on a header still selects the tab under it.
  for (int i = 0; i < tables_.TabCount && i <= e.TabMouse.UBound(); ++i) {
    if (ui::LabelElement* hit = e.TabMouse.Get(i)) hit->ZOrder(0);
  }
}

}  // namespace zel
