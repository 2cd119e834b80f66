// The members the host calls, the height rule and the saved property set.
#include "ribbon/ribbon_impl.h"

namespace zel {
namespace {

constexpr int64_t kDefaultBackColor = 4605510;   // 0x464646
constexpr int64_t kDefaultForeColor = 16777215;  // 0xFFFFFF

}  // namespace

// The height is settled before tabs and blocks are built, and accessibility hears of it once,
// after both are in place.
void ZelRibbon::Impl::Refresh() {
  ApplyHeightRule();
  BuildTabs();
  BuildCats();
  NotifyAccessible();
}

// AddTab, AddCat and AddButton write to the tables only; the building is done in Refresh.
void ZelRibbon::Impl::AddTab(std::string_view zID, std::string_view zCaption) {
  tables_.AddTab(zID, zCaption);
}

void ZelRibbon::Impl::AddCat(std::string_view zID, std::string_view zTab, std::string_view zCaption,
                             bool zDlgButton) {
  tables_.AddCat(zID, zTab, zCaption, zDlgButton);
}

void ZelRibbon::Impl::AddButton(std::string_view zID, std::string_view zSubCat,
                                std::string_view zCaption, int16_t zPicture, bool zMore,
                                std::string_view zToolTip) {
  // The image list held at this moment goes in with zPicture, so the host sets its list before
  // adding buttons that use it.
  tables_.AddButton(zID, zSubCat, zCaption, zPicture, zMore, zToolTip, ImageList_);
}

void ZelRibbon::Impl::SetTheme(int16_t New_Theme) {
  // An unknown theme becomes black instead of raising an error.
  if (New_Theme < kThemeBlack || New_Theme > kThemeSilver) New_Theme = kThemeBlack;
  Theme_ = New_Theme;
  PropertyChanged("Theme");
  ApplyTheme(Theme_);
}

void ZelRibbon::Impl::SetButtonCenter(const ui::Variant& New_BC) {
  ButtonCenter_ = New_BC.ToBool();
  PropertyChanged("ButtonCenter");
}

// Overrides whatever height was set from outside: the tab strip's when minimised, otherwise
// PanelBottom, so a Barra2(0) 2000 high gives 1610.
void ZelRibbon::Impl::ApplyHeightRule() { SetHeight(RuleHeight()); }

void ZelRibbon::Impl::UserControl_Resize() {
  ApplyHeightRule();
  CollapseToFit();
}

// Sets the fields directly: nothing is marked as changed and no theme is applied.
void ZelRibbon::Impl::UserControl_InitProperties() {
  Theme_ = kThemeBlack;
  ButtonCenter_ = false;
}

void ZelRibbon::Impl::UserControl_ReadProperties(const ui::PropertyBag& saved) {
  // Both values are converted before either is stored, so a bad set changes nothing.
  const int16_t theme = saved.Read("Theme", int{kThemeBlack}).ToInt16();
  const bool button_center = saved.Read("ButtonCenter", false).ToBool();
  Theme_ = theme;  // stored as it comes: no range check, not applied
  ButtonCenter_ = button_center;
}

void ZelRibbon::Impl::UserControl_WriteProperties(ui::PropertyBag& saved) const {
  saved.Write("Theme", ui::Variant(static_cast<int>(Theme_)), ui::Variant(int{kThemeBlack}));
  saved.Write("ButtonCenter", ui::Variant(ButtonCenter_), ui::Variant(false));
  // Both colours are written here, but UserControl_ReadProperties does not read them back.
  saved.Write("BackColor", ui::Variant(static_cast<int64_t>(BackColor())),
              ui::Variant(kDefaultBackColor));
  saved.Write("ForeColor", ui::Variant(static_cast<int64_t>(ForeColor())),
              ui::Variant(kDefaultForeColor));
}

}  // namespace zel
