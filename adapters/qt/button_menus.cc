#include "adapters/qt/button_menus.h"

#include <QAction>
#include <memory>

namespace zel::qt {
namespace {

// Watches one opening of a menu from the keyboard: a choice is told after the menu hides, so
// whether to give the focus back waits for the loop.
void GiveBackUnlessChosen(QObject& context, QMenu& menu, std::function<void()> give_back) {
  auto chosen = std::make_shared<bool>(false);
  auto triggered = std::make_shared<QMetaObject::Connection>();
  *triggered = QObject::connect(&menu, &QMenu::triggered, &context, [chosen] { *chosen = true; });
  QObject::connect(
      &menu, &QMenu::aboutToHide, &context,
      [&context, chosen, triggered, give_back] {
        QMetaObject::invokeMethod(
            &context,
            [chosen, triggered, give_back] {
              QObject::disconnect(*triggered);
              if (!*chosen) give_back();
            },
            Qt::QueuedConnection);
      },
      Qt::SingleShotConnection);
}

}  // namespace

void ButtonMenus::Set(const QString& id, QMenu* menu) {
  if (menu) {
    menus_[id] = menu;
  } else {
    menus_.erase(id);
  }
}

bool ButtonMenus::Has(const QString& id) const {
  const auto it = menus_.find(id);
  return it != menus_.end() && it->second;
}

void ButtonMenus::Open(QObject& context, const QString& id, const QRect& global_rect,
                       bool from_keys, std::function<void()> give_back_focus) {
  const auto it = menus_.find(id);
  if (it == menus_.end() || !it->second) return;
  QMetaObject::invokeMethod(
      &context,
      [&context, menu = it->second, global_rect, from_keys, give_back_focus] {
        if (!menu || menu->isVisible()) return;
        if (from_keys) GiveBackUnlessChosen(context, *menu, give_back_focus);
        menu->popup(global_rect.bottomLeft());
        // From the keyboard the first item is lit, as a menu bar's menu opened by keys is.
        if (from_keys && !menu->actions().isEmpty()) menu->setActiveAction(menu->actions()[0]);
      },
      Qt::QueuedConnection);
}

}  // namespace zel::qt
