// What the ribbon keeps of what it built, beside the tables: which table entry each built button
// and block shows and which block each button was built in (the handlers get element indexes),
// which tab shows the selected look, where a held press began, and a count of changes for the
// keyboard's cached levels. The builders set these where they set the elements, so nothing
// has to be read back from the elements.
#pragma once

#include <array>
#include <cstdint>

#include "zelribbon/ribbon_tables.h"

namespace zel {

struct ItemMap {
  static constexpr int16_t kNone = -1;

  ItemMap() { ForgetPanel(); }
  // A panel build starts here: no button or block is built yet.
  void ForgetPanel() {
    button_entry.fill(kNone);
    button_block.fill(kNone);
    block_entry.fill(kNone);
    button_shown.fill(false);
    mark_shown.fill(false);
    block_shown.fill(false);
    launcher_shown.fill(false);
    button_lit.fill(false);
    block_lit.fill(false);
    drop_down_press = kNone;
  }

  // Button element k shows table entry button_entry[k]; block k shows block_entry[k].
  std::array<int16_t, kMaxButtons + 1> button_entry{};
  std::array<int16_t, kMaxCats> block_entry{};
  // Button element k was built in block button_block[k] (its Button_center tag).
  std::array<int16_t, kMaxButtons + 1> button_block{};
  // What the last builds showed: buttons (their hit areas) and their drop-down marks, blocks
  // (their hit areas) and their launchers, and the tabs on the strip.
  std::array<bool, kMaxButtons + 1> button_shown{};
  std::array<bool, kMaxButtons + 1> mark_shown{};
  std::array<bool, kMaxCats> block_shown{};
  std::array<bool, kMaxCats> launcher_shown{};
  std::array<bool, kMaxTabs> tab_shown{};
  // Which tabs, blocks and buttons show their hover look.
  std::array<bool, kMaxTabs> tab_lit{};
  std::array<bool, kMaxCats> block_lit{};
  std::array<bool, kMaxButtons + 1> button_lit{};
  // The tab whose selected look is shown; none before the first build.
  int shown_tab = kNone;
  // The button whose held press began on the lower part of a split button.
  int drop_down_press = kNone;
  // A tab hidden while current moved the selection and found no tab to take it.
  bool selection_lost = false;
  uint64_t version = 0;
};

}  // namespace zel
