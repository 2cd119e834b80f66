// Telling an accessibility listener what changed: the tree is built again after each routine
// that can change it and compared with the one last told.
#include <exception>

#include "ribbon/ribbon_impl.h"
#include "ui/accessibility/accessible_changes.h"

namespace zel {

void ZelRibbon::Impl::SetAccessibleListener(ui::AccessibleListener* listener,
                                            std::string_view name) {
  if (!listener) {
    accessible_.reset();
    return;
  }
  accessible_ = std::make_unique<AccessibleWatch>(
      AccessibleWatch{listener, std::string(name), AccessibleTree(name)});
}

// Never throws: it also runs while a key's routine unwinds.
void ZelRibbon::Impl::NotifyAccessible() {
  if (!accessible_) return;
  try {
    ui::AccessibleNode tree = AccessibleTree(accessible_->name);
    const std::vector<ui::AccessibleChange> changes =
        ui::DiffAccessibleTrees(accessible_->told, tree);
    // Kept even when nothing a listener hears of changed: the bounds may have.
    accessible_->told = tree;
    if (changes.empty()) return;
    // The listener may take itself back while it is told; `tree` is ours.
    accessible_->listener->AccessibleChanged(tree, changes);
  } catch (const std::exception& e) {
    GetSurface().ReportError(e);
  } catch (...) {
    // A bridge's failure must not end the host; it has nothing more to tell.
  }
}

}  // namespace zel
