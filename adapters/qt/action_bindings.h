// Ribbon buttons that follow a QAction: its text, icon, tool tip, enabled, checked and visible
// state reach the button whenever the action changes, and a click on the button triggers it.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <map>

class QAction;

namespace zel {
class ZelRibbon;
}  // namespace zel

namespace zel::qt {

class ActionBindings : public QObject {
 public:
  explicit ActionBindings(ZelRibbon& ribbon);
  ~ActionBindings() override;

  // Replaces the button's binding, if any; a null action only ends it. False, and nothing
  // bound, when no button holds the ID.
  bool Bind(const QString& id, QAction* action);
  // The button was clicked: its action, if it has one, is triggered once the ribbon's call is
  // over, so that a slot may do anything to the ribbon and its widget.
  void Clicked(const QString& id);

 private:
  struct Binding {
    QPointer<QAction> action;
    QMetaObject::Connection changed;
    QMetaObject::Connection destroyed;
    qint64 icon_key = 0;
  };

  void Unbind(const QString& id);
  // Gives the button what the action now shows.
  void Follow(const QString& id);

  ZelRibbon& ribbon_;
  std::map<QString, Binding> bindings_;
};

}  // namespace zel::qt
