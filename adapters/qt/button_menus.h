// Menus the host hangs on ribbon buttons: one opens under its button on the button's drop-down
// part, and one opened from the keyboard gives the button the keyboard focus back when it
// closes without a choice (Escape).
#pragma once

#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <map>

namespace zel::qt {

class ButtonMenus {
 public:
  // Null takes the button's menu back.
  void Set(const QString& id, QMenu* menu);
  bool Has(const QString& id) const;
  // Opens the button's menu under `global_rect` once the ribbon's call is over (`context`'s
  // loop); when it was opened from the keyboard and closes with no action chosen,
  // `give_back_focus` runs.
  void Open(QObject& context, const QString& id, const QRect& global_rect, bool from_keys,
            std::function<void()> give_back_focus);

 private:
  std::map<QString, QPointer<QMenu>> menus_;
};

}  // namespace zel::qt
