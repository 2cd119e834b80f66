#include "adapters/qt/popup_widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "adapters/qt/device_pixels.h"
#include "adapters/qt/mouse_buttons.h"
#include "adapters/qt/qt_keys.h"
#include "adapters/qt/safely.h"

namespace zel::qt {

class PopupWidget : public QWidget {
 public:
  PopupWidget(QWidget& owner, EmbeddedRibbon& ribbon, PopupId id, const PixelRect& rect,
              const PopupWidgets::Hooks& hooks)
      : QWidget(&owner, Qt::Popup | Qt::FramelessWindowHint),
        ribbon_(ribbon),
        id_(id),
        hooks_(hooks),
        frame_(rect.width, rect.height, kFrameFormat) {
    // The click that closes it goes no further, as the ribbon's own popups take it.
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    const double ratio = ribbon.Scale();
    frame_.setDevicePixelRatio(ratio);
    const QRect local = LogicalRect(rect, ratio);
    setGeometry(QRect(owner.mapToGlobal(local.topLeft()), local.size()));
  }

  // The ribbon closed it: it goes without telling the ribbon back.
  void Dismiss() {
    dismissed_ = true;
    close();
  }

  void Render() {
    for (const PixelRect& r : ribbon_.RenderPopup(
             id_, frame_.bits(), static_cast<int>(frame_.bytesPerLine()), kRibbonFormat)) {
      update(LogicalRect(r, frame_.devicePixelRatio()));
    }
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const double ratio = frame_.devicePixelRatio();
    for (const QRect& r : event->region()) {
      painter.drawImage(
          QRectF(r), frame_,
          QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    }
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    Input([&] { Move(event); });
  }

  void mousePressEvent(QMouseEvent* event) override {
    // Outside it, Qt's popup rule holds: the press closes it (and closeEvent tells the ribbon).
    if (!rect().contains(event->position().toPoint())) return QWidget::mousePressEvent(event);
    const MouseButton button = RibbonButtonOf(event->button());
    if (button == MouseButton::kNone) return;
    Input([&] {
      Move(event);
      ribbon_.PopupPointerDown(id_, button);
    });
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const MouseButton button = RibbonButtonOf(event->button());
    if (button == MouseButton::kNone) return;
    Input([&] {
      Move(event);
      ribbon_.PopupPointerUp(id_, button);
    });
  }

  void keyPressEvent(QKeyEvent* event) override { ForwardKey(event, true); }
  void keyReleaseEvent(QKeyEvent* event) override {
    if (!event->isAutoRepeat()) ForwardKey(event, false);
  }

  void closeEvent(QCloseEvent* event) override {
    if (!dismissed_) {
      dismissed_ = true;
      Input([this] { ribbon_.ClosePopup(id_); });
    }
    QWidget::closeEvent(event);
  }

 private:
  void Move(QMouseEvent* event) {
    const QPoint p = DevicePoint(event->position(), frame_.devicePixelRatio());
    ribbon_.PopupPointerMove(id_, p.x(), p.y());
  }

  void ForwardKey(QKeyEvent* event, bool down) {
    if (RibbonKeyOf(event->key()) == zel::Key::kNone) return;
    // The widget's own key path renders; it may close this popup meanwhile.
    QPointer<PopupWidget> alive(this);
    hooks_.keys(event, down);
    if (alive) Render();
  }

  // Runs `input` into the ribbon, then brings every frame up to date (this one may be gone).
  template <typename F>
  void Input(F&& input) {
    const PopupWidgets::Hooks hooks = hooks_;
    hooks.before_input();
    Safely(input);
    Safely(hooks.after_input);
  }

  EmbeddedRibbon& ribbon_;
  PopupId id_;
  PopupWidgets::Hooks hooks_;
  QImage frame_;
  bool dismissed_ = false;
};

PopupWidgets::PopupWidgets(QWidget& owner, EmbeddedRibbon& ribbon, Hooks hooks)
    : owner_(owner), ribbon_(ribbon), hooks_(std::move(hooks)) {}

PopupWidgets::~PopupWidgets() {
  for (auto& [id, widget] : open_) {
    if (widget) widget->Dismiss();
  }
}

void PopupWidgets::OpenPopup(PopupId id, const PixelRect& /*anchor*/, const PixelRect& rect) {
  auto* widget = new PopupWidget(owner_, ribbon_, id, rect, hooks_);
  open_[id] = widget;
  // Showing a popup moves Qt's focus, whose handlers call the ribbon: not in the middle of
  // the ribbon's call that opened it.
  QMetaObject::invokeMethod(
      widget,
      [widget] {
        widget->show();
        Safely([widget] { widget->Render(); });
      },
      Qt::QueuedConnection);
}

void PopupWidgets::ClosePopup(PopupId id) {
  const auto it = open_.find(id);
  if (it == open_.end()) return;
  QPointer<PopupWidget> widget = it->second;
  open_.erase(it);
  if (!widget) return;
  QMetaObject::invokeMethod(
      widget,
      [widget] {
        if (widget) widget->Dismiss();
      },
      Qt::QueuedConnection);
}

void PopupWidgets::Render() {
  for (auto& [id, widget] : open_) {
    if (widget && widget->isVisible()) widget->Render();
  }
}

QWidget* PopupWidgets::WidgetOf(PopupId id) const {
  const auto it = open_.find(id);
  return it == open_.end() ? nullptr : it->second.data();
}

}  // namespace zel::qt
