#pragma once
// Small operations on any tree view of keyed nodes (platform/tree_view.h):
// empty it, open or close branches, remember and reopen the open ones, read
// and set node texts, remove nodes, colour, tick, select, find, count, sort
// and copy. Keys and texts compare exactly (case-sensitive) unless a prefix is
// named. The bulk operations hide the tree while they work so that it repaints
// once, and show it again afterwards.
//
// Unless said otherwise a missing node or a step that cannot be done is passed
// over and the operation goes on.

#include <QString>
#include <optional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// Keys of the branches treemod::remember_expanded found open; empty until the
// first remember of a non-empty tree. Entries without a key are "".
inline std::vector<QString> g_expanded_keys;

namespace treemod {

void clear_tree(QTreeWidget* tree);
void expand_all(QTreeWidget* tree);
void collapse_all(QTreeWidget* tree);
// Closes every branch, then opens the node and each of its direct children.
void expand_branch(QTreeWidget* tree, const QString& key);
void remember_expanded(QTreeWidget* tree);
// Closes every branch and reopens each remembered one once (the entries are
// used up).
void restore_expanded(QTreeWidget* tree);

QString node_text(const QString& key, QTreeWidget* tree);
// A missing key that begins "TRN-" is created under its "SYS-" node.
void set_node_text(const QString& key, const QString& text, QTreeWidget* tree);
// Keys of two characters or fewer are never removed.
void remove_node(QTreeWidget* tree, const QString& key);
// Removes the children of the node (at most 99; with more it says "error in
// remove_node_child" and removes none). False for a missing node.
bool remove_children(QTreeWidget* tree, const QString& key);
// Drops every descendant of the node by removing it and adding it again, with
// its key and text, as the last child of its parent (or the last root).
void empty_node(const QString& key, QTreeWidget* tree);
// Black text on the background colour given as a decimal packed colour.
void color_node(QTreeWidget* tree, const QString& key, const QString& color_text);
void check_all_nodes(QTreeWidget* tree, bool value);
void select_all(QTreeWidget* tree);
void deselect_all(QTreeWidget* tree);
void select_by_text(QTreeWidget* tree, const QString& text);
void select_by_key(QTreeWidget* tree, const QString& key);
bool key_exists(QTreeWidget* tree, const QString& key);
// 0 for an empty key, a key of two characters or fewer, or a missing node.
int child_count(QTreeWidget* tree, const QString& key);
// 0 for a missing node.
int node_children(const QString& key, QTreeWidget* tree);
// Text of the first child whose key begins with the prefix; "" for an empty
// prefix, no children or no such child; nothing (an error) without a node.
std::optional<QString> child_text_by_prefix(QTreeWidgetItem* node, const QString& prefix);
void set_node_image(QTreeWidget* tree, const QString& key, int image);
void sort_by_prefix(QTreeWidget* tree, const QString& prefix);
void sort_favourites(QTreeWidget* tree);
// Adds the source's nodes to the destination, which is not emptied first.
void copy_tree(QTreeWidget* source, QTreeWidget* destination);
// Empties the destination, then adds every source node whose key begins with
// the prefix as a root node.
void copy_nodes_by_prefix(QTreeWidget* source, QTreeWidget* destination, const QString& prefix);
// One message box per child with its text; false for a missing node.
bool show_children(QTreeWidget* tree, const QString& key);

} // namespace treemod
