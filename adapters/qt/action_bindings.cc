/*
 * Keeps ribbon buttons in step with the actions bound to them. Bind connects the action's signals
 * and runs Follow at once; each later change runs Follow again, which writes the action's state
 * into the ribbon and rebuilds it if needed, while the action's destruction runs Unbind. Clicks
 * travel the other way, queued through the event loop. Bindings are keyed by button ID, and Follow
 * looks up the table entry afresh each time.
 */
#include "adapters/qt/action_bindings.h"

#include <QAction>
#include <QIcon>
#include <optional>
#include <string>

#include "adapters/qt/button_lookup.h"
#include "adapters/qt/safely.h"
#include "zelribbon/qt/pictures.h"
#include "zelribbon/zel_ribbon.h"

namespace zel::qt {
namespace {

// An action's icon for a button that has no picture yet, the size of the demo's icons.
constexpr int kIconSize = 32;

QSize IconSizeFor(const ZelRibbon& ribbon, int entry) {
  const PicturePtr& now = ribbon.Tables().ButPicture[entry];
  // A button with a 16 by 16 picture gets its next icon at that size; one without gets 32 by 32.
  return now ? QSize(now->Width(), now->Height()) : QSize(kIconSize, kIconSize);
}

}  // namespace

ActionBindings::ActionBindings(ZelRibbon& ribbon) : ribbon_(ribbon) {}

ActionBindings::~ActionBindings() {
  // QObject's destructor would cut these connections only after bindings_ is gone, so they are cut
  // here first.
  for (auto& [id, binding] : bindings_) {
    disconnect(binding.changed);
    disconnect(binding.destroyed);
  }
}

bool ActionBindings::Bind(const QString& id, QAction* action) {
  Unbind(id);
  if (!action) return true;
  if (!ButtonEntry(ribbon_, id.toStdString())) return false;
  Binding& binding = bindings_[id];
  binding.action = action;
  binding.changed = connect(action, &QAction::changed, this, [this, id] { Follow(id); });
  binding.destroyed = connect(action, &QObject::destroyed, this, [this, id] { Unbind(id); });
  Follow(id);
  return true;
}

void ActionBindings::Clicked(const QString& id) {
  const auto it = bindings_.find(id);
  if (it == bindings_.end() || !it->second.action) return;
  QMetaObject::invokeMethod(
      this,
      [action = it->second.action] {
        // The action may be deleted or disabled between click and call: the copied QPointer then
        // reads null, and the state is read now.
        if (action && action->isEnabled()) action->trigger();
      },
      Qt::QueuedConnection);
}

void ActionBindings::Unbind(const QString& id) {
  const auto it = bindings_.find(id);
  if (it == bindings_.end()) return;
  disconnect(it->second.changed);
  disconnect(it->second.destroyed);
  bindings_.erase(it);
}

void ActionBindings::Follow(const QString& key) {
  const auto it = bindings_.find(key);
  if (it == bindings_.end() || !it->second.action) return;
  const QAction& action = *it->second.action;
  const std::string id = key.toStdString();
  Safely([&] {
    // Without an entry for the ID nothing is written, but the binding stays and the next change
    // looks again.
    const std::optional<int> entry = ButtonEntry(ribbon_, id);
    if (!entry) return;
    // A button cannot hide: an invisible action's button is disabled instead.
    ribbon_.SetButtonEnabled(id, action.isEnabled() && action.isVisible());
    ribbon_.SetButtonChecked(id, action.isCheckable() && action.isChecked());
    // Captions, tool tips and pictures show at the next build, so only a change rebuilds.
    bool rebuild = false;
    // Unless set itself, iconText is the text without mnemonic and dots: "&Open..." gives "Open".
    const std::string caption = action.iconText().toStdString();
    if (ribbon_.Tables().ButCaption[*entry] != caption) {
      ribbon_.SetButtonCaption(id, caption);
      rebuild = true;
    }
    const std::string tooltip = action.toolTip().toStdString();
    if (ribbon_.Tables().ButToolTip[*entry] != tooltip) {
      ribbon_.SetButtonToolTip(id, tooltip);
      rebuild = true;
    }
    const QIcon icon = action.icon();
    // The stored key starts at 0 and then skips an unchanged icon. A null icon leaves the button's
    // picture alone.
    if (!icon.isNull() && icon.cacheKey() != it->second.icon_key) {
      if (PicturePtr picture = PictureFromIcon(icon, IconSizeFor(ribbon_, *entry))) {
        ribbon_.SetButtonPicture(id, std::move(picture));
        rebuild = true;
      }
      // Recorded even when no picture came of it, so the same icon is not converted again at each
      // change.
      it->second.icon_key = icon.cacheKey();
    }
    if (rebuild) ribbon_.Refresh();
  });
}

}  // namespace zel::qt
