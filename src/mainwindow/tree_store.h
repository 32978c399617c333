#pragma once
// The keyed tree store of the tree-organised family members: a tree whose
// every node is one object (system, site, group, channel, talkgroup, settings
// record), named by its key (tree_store_keys.h) and holding its record as a
// comma-separated text. Every operation takes the tree it works on, so it runs
// on the store tree or on a display tree holding the same keys.

#include <QHash>
#include <QString>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace treemod {

// The lowest free number of a kind in the tree, or -1 (with a message) when
// there is none. Kinds: "system"/"SYSTEM"/"SYS"/"sys" (1..999; on an empty
// tree 1, marked in use in g_system_table), "group"/"GROUP"/"grp"/"GRP"
// (0..group_limit() of `system`), "site"/"SITE"/"SIT"/"sit" (1..999 of
// `system`), "channel" (talkgroup numbers 1..999 of `system`, over all its
// groups). A tree of more than 30000 nodes gets "ERROR: Out of storage space".
int g_n_i(const QString& kind, QTreeWidget* tree, int system);

// Nodes whose key begins "SYS-" ("systems") or "GRP-" ("groups"); 0 for any
// other kind.
int count_nodes(QTreeWidget* tree, const QString& kind);

// Sorts the children of every system node by text, except those of systems
// whose g_system_keep_order entry is "1".
void sort_systems(QTreeWidget* tree);

// Clears the selection and marks nodes green on black text by mode (upper or
// lower case): "SYSTEM", "CSYSTEM" (changed systems), "LSYSTEM" (field 5 "1"
// in the store tree), "SITES", "GROUPS", "LGROUP" (field 4 "1" in the store
// tree). False when a mode that reads the store tree finds none.
bool paint_tree(QTreeWidget* tree, const QString& mode);

// The nodes of a tree by key for the length of one bulk operation, so that a
// store of 30000 nodes is not searched once for every node added.
class KeyedTree {
public:
    explicit KeyedTree(QTreeWidget* tree);
    QTreeWidget* tree() const { return tree_; }
    // The nodes as they were when the index was made, in index order.
    const std::vector<QTreeWidgetItem*>& nodes() const { return nodes_; }
    QTreeWidgetItem* find(const QString& key) const { return index_.value(key); }
    QString text(const QString& key) const;
    // Adds a node as the last child of `parent_key` ("" a root node); null,
    // adding nothing, when the key is taken or the parent missing.
    QTreeWidgetItem* add(const QString& parent_key, const QString& key, const QString& text,
                         int image, int selected_image);

private:
    QTreeWidget* tree_;
    std::vector<QTreeWidgetItem*> nodes_;
    QHash<QString, QTreeWidgetItem*> index_;
};

// All nodes of the tree, however deep.
int node_count(const QTreeWidget* tree);

} // namespace treemod
