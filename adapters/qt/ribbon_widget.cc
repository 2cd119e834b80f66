// The ribbon in a QWidget: an EmbeddedRibbon at the widget's device pixel ratio, its frame in
// a QImage, input forwarded in device pixels and each rectangle it repaints handed to
// update(), so a hover repaints a button and not the widget.
#include "zelribbon/qt/ribbon_widget.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>

#include "adapters/qt/action_bindings.h"
#include "adapters/qt/button_lookup.h"
#include "adapters/qt/button_menus.h"
#include "adapters/qt/device_pixels.h"
#include "adapters/qt/event_taps.h"
#include "adapters/qt/layout_direction.h"
#include "adapters/qt/mouse_buttons.h"
#include "adapters/qt/palette_scheme.h"
#include "adapters/qt/popup_widgets.h"
#include "adapters/qt/qt_keys.h"
#include "adapters/qt/ribbon_accessible.h"
#include "adapters/qt/safely.h"

namespace zel::qt {
namespace {

// Often enough that a tooltip shows within a frame or two of coming due.
constexpr int kClockTickMs = 25;
// The demo window's width, a fair width to ask a layout for.
constexpr int kPreferredWidth = 635;

double ClampedRatio(double ratio) { return std::clamp(ratio, 1.0, 4.0); }

int ClampedWidth(int device) { return std::clamp(device, 1, EmbeddedRibbon::kMaxWidth); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

struct RibbonWidget::Impl final : RibbonEventSink {
  Impl(RibbonWidget& self, double ratio)
      : self(self),
        ribbon(ClampedWidth(DevicePixels(std::max(self.width(), 1), ratio)), ratio),
        actions(ribbon.Ribbon()),
        popups(
            self, ribbon,
            {[this] { Tapped(); }, [this] { Render(); },
             [this](QKeyEvent* event, bool down) { Safely([&] { ForwardKey(event, down); }); }}) {}

  // The ribbon, with the widget's taps in front of whatever handlers the host set last.
  EmbeddedRibbon& Tapped() {
    TapEvents(ribbon.Ribbon(), *this);
    return ribbon;
  }

  void TabClicked(const std::string& id, const std::string& caption) override {
    emit self.tabClicked(Q(id), Q(caption));
  }
  void CatClicked(const std::string& id, const std::string& caption) override {
    emit self.categoryClicked(Q(id), Q(caption));
  }
  void ButtonClicked(const std::string& id, const std::string& caption) override {
    const QString key = Q(id);
    emit self.buttonClicked(key, Q(caption));
    actions.Clicked(key);
    // A button with the drop-down mark that is not split is all drop-down.
    const RibbonTables& t = ribbon.Ribbon().Tables();
    const std::optional<int> entry = ButtonEntry(ribbon.Ribbon(), id);
    if (!entry || !t.ButMore[*entry] || t.ButSplit[*entry] || !menus.Has(key)) return;
    if (const std::optional<PixelRect> rect = ShownButtonRect(ribbon.Ribbon(), id)) {
      OpenMenu(id, GlobalRect(*rect));
    }
  }
  void MenuItemClicked(const std::string& button, const std::string& item,
                       const std::string& caption) override {
    emit self.menuItemClicked(Q(button), Q(item), Q(caption));
  }
  void ButtonDroppedDown(const std::string& id, const std::string& caption,
                         const PixelRect& rect) override {
    const QRect global = GlobalRect(rect);
    emit self.buttonDropDown(Q(id), Q(caption), global);
    OpenMenu(id, global);
  }

  // A rectangle of ButtonDropDown's on the screen, in device-independent pixels.
  QRect GlobalRect(const PixelRect& design) const {
    const QRect local = LogicalRect(ribbon.ToBufferPixels(design), Ratio());
    return QRect(self.mapToGlobal(local.topLeft()), local.size());
  }

  void OpenMenu(const std::string& id, const QRect& global) {
    menus.Open(self, Q(id), global, forwarding_key, [this, id] { RefocusButton(id); });
  }

  // Back in the ribbon's keyboard focus on the button a menu was opened from by keys: the
  // KeyTips, the panel's first item, then along the panel until the button has it.
  void RefocusButton(const std::string& id) {
    Safely([&] {
      ZelRibbon& r = ribbon.Ribbon();
      const std::optional<int> k = ShownButtonIndex(r, id);
      if (!k || r.KeyMode() != KeyboardMode::kNone) return;
      r.KeyDown(Key::kF10);
      r.KeyDown(Key::kDown);
      for (int step = 0; step < kMaxButtons + kMaxCats; ++step) {
        const std::optional<KeyItem> at = r.KeyboardFocus();
        if (at && at->kind == KeyItemKind::kButton && at->index == *k) break;
        r.KeyDown(Key::kRight);
      }
      const std::optional<KeyItem> at = r.KeyboardFocus();
      if (!at || at->kind != KeyItemKind::kButton || at->index != *k) r.LeaveKeyboard();
    });
    self.setFocus(Qt::OtherFocusReason);
    Safely([this] { Render(); });
  }

  double Ratio() const { return ribbon.Scale(); }

  // Lets the time since the last call pass in the ribbon, so tooltips come due.
  void SyncClock() {
    if (!clock.isValid()) {
      clock.start();
      return;
    }
    ribbon.AdvanceTime(clock.restart());
  }

  // The screen's ratio, within what the ribbon takes; the next render writes everything.
  void FollowRatio() {
    const double ratio = ClampedRatio(self.devicePixelRatioF());
    if (ratio == ribbon.Scale()) return;
    Safely([&] {
      ribbon.SetScale(ratio);
      FitWidth();
      self.updateGeometry();
    });
  }

  // Dark when the widget's palette is; the ribbon is built again when that changes.
  void FollowPalette() {
    const ColorScheme scheme = SchemeOfPalette(self.palette());
    if (scheme == ribbon.GetColorScheme()) return;
    Safely([&] { ribbon.SetColorScheme(scheme); });
  }

  void FitWidth() {
    const int width = ClampedWidth(DevicePixels(std::max(self.width(), 1), Ratio()));
    if (width != ribbon.PixelWidth()) ribbon.Resize(width);
  }

  // Copies what changed into the frame and asks Qt to repaint just that.
  void Render() {
    render_queued = false;
    const int height_before = frame.isNull() ? -1 : frame.height();
    if (frame.width() != ribbon.PixelWidth() || frame.height() != ribbon.PixelHeight()) {
      frame = QImage(ribbon.PixelWidth(), ribbon.PixelHeight(), kFrameFormat);
      ribbon.InvalidateAll();
    }
    frame.setDevicePixelRatio(Ratio());
    for (const PixelRect& r :
         ribbon.Render(frame.bits(), static_cast<int>(frame.bytesPerLine()), kRibbonFormat)) {
      self.update(LogicalRect(r, Ratio()));
    }
    if (height_before != -1 && height_before != frame.height()) self.updateGeometry();
    popups.Render();
    FollowTooltip();
  }

  // The widget's tool tip is the one the ribbon draws, its description on a line of its own, so
  // a host or a test reading toolTip() sees what the user sees; Qt's own box stays away.
  void FollowTooltip() {
    const std::optional<TooltipInfo> tip = ribbon.Tooltip();
    QString text;
    if (tip) text = Q(tip->description.empty() ? tip->text : tip->text + "\n" + tip->description);
    if (text != self.toolTip()) self.setToolTip(text);
  }

  // The change callback runs in the middle of a change: the render waits for the loop.
  void QueueRender() {
    if (render_queued) return;
    render_queued = true;
    QMetaObject::invokeMethod(
        &self, [this] { Safely([this] { Render(); }); }, Qt::QueuedConnection);
  }

  void ForwardKey(QKeyEvent* event, bool down) {
    const Key key = RibbonKeyOf(event->key());
    const KeyModifiers modifiers = RibbonModifiersOf(event->modifiers());
    SyncClock();
    // A menu the key opens takes the keyboard, and gives it back on closing.
    forwarding_key = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{forwarding_key};
    if (down) {
      Tapped().KeyDown(key, modifiers);
    } else {
      Tapped().KeyUp(key, modifiers);
    }
    Render();
  }

  bool InKeyboardMode() const { return ribbon.Ribbon().KeyMode() != KeyboardMode::kNone; }

  // The KeyTips came up from another widget's keys: the ribbon takes the focus for them.
  void TakeFocusForKeys(QWidget* from) {
    if (!InKeyboardMode() || self.hasFocus()) return;
    focus_before = from;
    self.setFocus(Qt::ShortcutFocusReason);
  }

  // The KeyTips went: the focus goes back where it came from.
  void GiveFocusBack() {
    if (InKeyboardMode() || !focus_before) return;
    QPointer<QWidget> back = focus_before;
    focus_before = nullptr;
    back->setFocus(Qt::OtherFocusReason);
  }

  // A key pressed or let go in a widget of the window the ribbon takes KeyTips from.
  bool FilterWindowKey(QWidget* target, QKeyEvent* event) {
    if (target == &self || self.hasFocus() || event->isAutoRepeat()) return false;
    QWidget* first =
        QApplication::focusWidget() ? QApplication::focusWidget() : keytip_window.data();
    if (target != first || !keytip_window || !keytip_window->isAncestorOf(&self)) return false;
    if (target != keytip_window && !keytip_window->isAncestorOf(target)) return false;
    const bool down = event->type() == QEvent::KeyPress;
    const Key key = RibbonKeyOf(event->key());
    // Every other key is told too: Alt held with a letter is a shortcut, not Alt alone.
    if (key != Key::kAlt && key != Key::kF10 && !down) return false;
    Safely([&] { ForwardKey(event, down); });
    TakeFocusForKeys(target);
    return key == Key::kF10 && down;
  }

  RibbonWidget& self;
  EmbeddedRibbon ribbon;
  QImage frame;
  QTimer clock_timer;
  QElapsedTimer clock;
  bool render_queued = false;
  bool forwarding_key = false;
  QPointer<QWidget> keytip_window;
  QPointer<QWidget> focus_before;
  ActionBindings actions;
  ButtonMenus menus;
  PopupWidgets popups;
};

RibbonWidget::RibbonWidget(QWidget* parent) : QWidget(parent) {
  impl_ = std::make_unique<Impl>(*this, ClampedRatio(devicePixelRatioF()));
  setMouseTracking(true);
  // The frame covers every pixel it paints; Qt need not clear them first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click on a button leaves the focus where it was, in the document.
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (objectName().isEmpty()) setObjectName(QStringLiteral("ZelRibbon1"));
  impl_->clock_timer.setInterval(kClockTickMs);
  connect(&impl_->clock_timer, &QTimer::timeout, this,
          [this] { Safely([this] { impl_->SyncClock(); }); });
  impl_->ribbon.SetNeedsRender([this] { impl_->QueueRender(); });
  impl_->ribbon.SetPopupHost(&impl_->popups);
  impl_->FollowPalette();
  impl_->Tapped();
  FollowLayoutDirection(*this, impl_->ribbon);
  InstallAccessibility();
}

RibbonWidget::~RibbonWidget() {
  ForgetAccessibility(*this);
  if (impl_->keytip_window) qApp->removeEventFilter(this);
  // The change callback must not reach a widget that is going.
  impl_->ribbon.SetNeedsRender({});
  Safely([this] { impl_->ribbon.SetPopupHost(nullptr); });
}

ZelRibbon& RibbonWidget::Ribbon() { return impl_->Tapped().Ribbon(); }
const ZelRibbon& RibbonWidget::Ribbon() const { return impl_->ribbon.Ribbon(); }
EmbeddedRibbon& RibbonWidget::Embedded() { return impl_->ribbon; }
const EmbeddedRibbon& RibbonWidget::Embedded() const { return impl_->ribbon; }

void RibbonWidget::bindAction(const QString& buttonId, QAction* action) {
  if (!impl_->actions.Bind(buttonId, action)) {
    qWarning("ZelRibbon: no button '%s' to bind an action to", qPrintable(buttonId));
  }
}

void RibbonWidget::setButtonMenu(const QString& buttonId, QMenu* menu) {
  impl_->menus.Set(buttonId, menu);
}

void RibbonWidget::TakeKeyTipsFrom(QWidget* window) {
  if (impl_->keytip_window) qApp->removeEventFilter(this);
  impl_->keytip_window = window;
  if (window) qApp->installEventFilter(this);
}

QSize RibbonWidget::sizeHint() const { return QSize(kPreferredWidth, minimumSizeHint().height()); }

QSize RibbonWidget::minimumSizeHint() const {
  return QSize(1, LogicalPixels(impl_->ribbon.PixelHeight(), impl_->Ratio()));
}

bool RibbonWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Tab moves between the ribbon's items while its KeyTips show, not to the next widget.
      auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && impl_->InKeyboardMode()) {
        keyPressEvent(key);
        return true;
      }
      break;
    }
    case QEvent::ToolTip:
      return true;  // the ribbon draws its tooltips itself
    case QEvent::Enter:
      impl_->clock.start();
      impl_->clock_timer.start();
      break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
    case QEvent::ScreenChangeInternal:
      impl_->FollowRatio();
      break;
    case QEvent::LayoutDirectionChange:
      FollowLayoutDirection(*this, impl_->ribbon);
      break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
      impl_->FollowPalette();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

bool RibbonWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  if (!target) return false;
  return impl_->FilterWindowKey(target, static_cast<QKeyEvent*>(event));
}

void RibbonWidget::paintEvent(QPaintEvent* event) {
  Safely([this] {
    impl_->FollowRatio();
    impl_->FitWidth();
    if (impl_->render_queued || impl_->frame.isNull()) impl_->Render();
  });
  QPainter painter(this);
  const QImage& frame = impl_->frame;
  const QRect covered(QPoint(0, 0), frame.deviceIndependentSize().toSize());
  const double ratio = frame.devicePixelRatio();
  for (const QRect& r : event->region()) {
    const QRect inside = r & covered;
    if (!inside.isEmpty()) {
      const QRectF source(inside.x() * ratio, inside.y() * ratio, inside.width() * ratio,
                          inside.height() * ratio);
      painter.drawImage(QRectF(inside), frame, source);
    }
    // Beyond the ribbon (a layout that gives it more room than it takes).
    for (const QRect& rest : QRegion(r).subtracted(covered)) {
      painter.fillRect(rest, palette().window());
    }
  }
}

void RibbonWidget::resizeEvent(QResizeEvent* event) {
  Safely([this] {
    impl_->FollowRatio();
    impl_->FitWidth();
    impl_->Render();
  });
  QWidget::resizeEvent(event);
}

void RibbonWidget::mouseMoveEvent(QMouseEvent* event) {
  Safely([&] {
    const QPoint p = DevicePoint(event->position(), impl_->Ratio());
    impl_->SyncClock();
    impl_->ribbon.PointerMove(p.x(), p.y());
    impl_->Render();
  });
}

void RibbonWidget::mousePressEvent(QMouseEvent* event) {
  const MouseButton button = RibbonButtonOf(event->button());
  if (button == MouseButton::kNone) return QWidget::mousePressEvent(event);
  Safely([&] {
    const QPoint p = DevicePoint(event->position(), impl_->Ratio());
    impl_->SyncClock();
    impl_->ribbon.PointerMove(p.x(), p.y());
    impl_->Tapped().PointerDown(button);
    impl_->Render();
  });
}

void RibbonWidget::mouseReleaseEvent(QMouseEvent* event) {
  const MouseButton button = RibbonButtonOf(event->button());
  if (button == MouseButton::kNone) return QWidget::mouseReleaseEvent(event);
  Safely([&] {
    const QPoint p = DevicePoint(event->position(), impl_->Ratio());
    impl_->SyncClock();
    impl_->ribbon.PointerMove(p.x(), p.y());
    impl_->Tapped().PointerUp(button);
    impl_->Render();
  });
}

void RibbonWidget::leaveEvent(QEvent* event) {
  impl_->clock_timer.stop();
  Safely([this] {
    impl_->SyncClock();
    impl_->ribbon.PointerLeave();
    impl_->Render();
  });
  QWidget::leaveEvent(event);
}

void RibbonWidget::keyPressEvent(QKeyEvent* event) {
  if (RibbonKeyOf(event->key()) == Key::kNone) return QWidget::keyPressEvent(event);
  Safely([&] { impl_->ForwardKey(event, true); });
  impl_->GiveFocusBack();
}

void RibbonWidget::keyReleaseEvent(QKeyEvent* event) {
  if (RibbonKeyOf(event->key()) == Key::kNone || event->isAutoRepeat()) {
    return QWidget::keyReleaseEvent(event);
  }
  Safely([&] { impl_->ForwardKey(event, false); });
  impl_->GiveFocusBack();
}

void RibbonWidget::focusOutEvent(QFocusEvent* event) {
  // A popup of the ribbon's own took the focus: its keys still reach the ribbon.
  if (event->reason() == Qt::PopupFocusReason && impl_->popups.Any()) {
    return QWidget::focusOutEvent(event);
  }
  // A click elsewhere ends the KeyTips, as Escape would.
  Safely([this] {
    impl_->ribbon.Ribbon().LeaveKeyboard();
    impl_->Render();
  });
  // A menu the ribbon opened gives the focus back: the document keeps its place after it.
  if (event->reason() != Qt::PopupFocusReason) impl_->focus_before = nullptr;
  QWidget::focusOutEvent(event);
}

}  // namespace zel::qt
