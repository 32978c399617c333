#pragma once
// The DV1's browser tree: a "Banks1" branch with one node per memory bank
// ("BNK-001" for bank 0 ...) and the search editor ("SRC-01"), and a
// "RadioReference" branch with the conventional import ("RAR-01"). The main
// window dispatches clicks on these keys and rewrites the bank nodes' texts.

class QTreeWidget;

namespace mod_scanner_specific {

// Empties the tree and builds it anew, all branches open; sets
// g_has_browser_tree.
void build_tree_dv1(QTreeWidget* tree);

} // namespace mod_scanner_specific
