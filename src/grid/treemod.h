#pragma once
// The tree store of the tree-organised editors: nodes carry a key ("SYS-001",
// "SIT-...") and a comma-separated record as their text. These helpers rewrite
// one field of a node's record in place.
//
// A node's key is the item's data of role kNodeKeyRole in column 0; its record
// is the item's text in column 0.

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace treemod {

inline constexpr int kNodeKeyRole = 0x0100; // Qt::UserRole

QString node_key(const QTreeWidgetItem* node);
// The node with that key anywhere in the tree; null when none.
QTreeWidgetItem* find_node(QTreeWidget* tree, const QString& key);

// Field `field` (0-based) of the node's record becomes the trimmed value;
// every other field, empty ones too, stays. A missing node or a field beyond
// the record's last leaves the record as it is.
void set_node_field(QTreeWidget* tree, const QString& key, const QString& value, int field);

// Field `field` (0-based) of the node's record: mode 0 trimmed, 1 centred,
// 2 right-justified in the tag width; other modes, a missing node or a missing
// field leave the record as it is.
void justify_node_field(QTreeWidget* tree, const QString& key, int field, int mode);
// The same with mode 0 lower case, 1 upper case, 2 proper case.
void case_node_field(QTreeWidget* tree, const QString& key, int field, int mode);

} // namespace treemod
