#pragma once
// The finders of the Enhanced Find window: each fills the window's result
// list (and, where it uses them, its work lists and progress bar) with one
// row per channel, talkgroup, tree node or bank it finds.
//
// Result rows name their channel by key: "c" (channel grid) or "t"
// (talkgroup grid), the grid row as five digits, a two-character mark ("-*",
// or "-b" for the later rows of the pairwise finders) and the bank index as
// three digits; disabled banks are "b" and two digits. The window's Delete
// and Unlock commands decode them (find_keys.h).

#include "core/model_state.h"

#include <QString>

#include <vector>

class frm_find_enh;
class QTreeWidget;
class QTreeWidgetItem;

// Set by the window's Done button; stops the tree finders.
inline bool g_find_cancelled = false;

namespace find {

// Channels with the same frequency (and subtone with `subtone` non-zero) in
// all banks (`all_banks` 1) or the current bank, paired in a sorted work list.
void find_dups_sorted(frm_find_enh& window, int all_banks, int subtone);

// The result rows in the order the finder listed them, whatever order a click
// on a column header has put the view in: the sorted finder's order is its
// "Key:" column ascending; the other finders' lists cannot be re-sorted.
std::vector<QTreeWidgetItem*> rows_in_finder_order(QTreeWidget* list);

// Every channel compared with every other: kind 0 by frequency, kind 2 by
// frequency and subtone.
void find_dups_pairwise(frm_find_enh& window, int kind, int all_banks);
// Talkgroup rows with the same talkgroup text (kind is not read).
void find_dup_talkgroups(frm_find_enh& window, int kind, int all_banks);

// Locked-out or skipped channels, locked-out talkgroups (kind 0 channels, 1
// talkgroups, 2 both) and, on trunking models, disabled banks.
void review_lockouts(frm_find_enh& window, int kind, int all_banks);

// Duplicate frequencies (`frequency_mode` -1) or talkgroup IDs among the
// nodes of the tree store; `system` above 0 limits the search to one system.
// The event pump runs once a node, so Done or closing the window stops it.
void find_dups_tree(frm_find_enh& window, int system, int unused, int frequency_mode);
// The same, sorted and without the pump (the family member that numbers its
// groups with three digits).
void find_dups_tree_sorted(frm_find_enh& window, int system, int unused, int frequency_mode,
                           int subtone);

// Channels whose frequency text holds `text`, all banks; no keys.
void list_text_hits(frm_find_enh& window, const QString& text);
// Channels (kind other than 1) or talkgroups (kind 1) whose captioned cell
// holds `text`; no keys.
void list_column_hits(frm_find_enh& window, const QString& text, const QString& caption, int kind,
                      int all_banks);

} // namespace find
