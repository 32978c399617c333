#pragma once
// The imports of model code 0: a trunked system into the editor's trunk-system
// grid, talkgroup grid and T-tables (as many copies as its control channels
// need, 32 a copy), and conventional frequencies into its conventional grid.
// The editor is reached through the tree-store host (treemod::store_host).

#include <QString>

class FrmImportRR;

namespace model0_import {

// The distinct control channels of the ticked site frequencies into the
// state's cc_list, in order of first appearance; their number into the
// window's control_channel_count.
void count_cc_500(FrmImportRR& window);

// Makes one trunk system and fills its row, talkgroups and band plan.
void create_data500(FrmImportRR& window, bool rebanded);

// Fills the current system's T-table: the next 32 control channels of the
// list, or for LTR and EDACS each ticked frequency at its channel number.
void create_site500(FrmImportRR& window);

// The older site step, which looks at each ticked frequency itself.
void create_site500_backup(FrmImportRR& window);

// The ticked conventional frequencies into grid1(0).
void maak_detemp500(FrmImportRR& window);

// Scan-list text of a row by the window's scan-list option; `group` is the
// row's group number 1..20 (0: none) and `name` that group's name, given to
// the editor's scan-list controls when renaming is asked.
QString scan_list(FrmImportRR& window, int group, const QString& name);

// Group number 1..20 whose key in the window's group table is `key`; 0 when
// none.
int group_of_key(const FrmImportRR& window, const QString& key);

} // namespace model0_import
