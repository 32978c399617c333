#pragma once
// Tree views of keyed nodes, as the windows address them: every node carries
// a unique key text beside its text and a picture number for its normal and
// its selected look, and the windows find nodes by key. The nodes' index order
// is the order in which the tree lists them from top to bottom (a parent
// before its children). Key and picture numbers live on item data roles, so
// any QTreeWidget serves.

#include <QString>
#include <QTreeWidget>
#include <vector>

class QTreeWidgetItem;

namespace platform {

// Item data roles of a node.
inline constexpr int kNodeKeyRole = 0x0100;           // Qt::UserRole: the key
inline constexpr int kNodeImageRole = 0x0101;         // picture number (0: none)
inline constexpr int kNodeSelectedImageRole = 0x0102; // picture while selected

QString node_key(const QTreeWidgetItem* node);
// Every node of the tree in index order.
std::vector<QTreeWidgetItem*> tree_nodes(const QTreeWidget* tree);
// The node with that key anywhere in the tree; null when none.
QTreeWidgetItem* find_node(const QTreeWidget* tree, const QString& key);
// Adds a node under the node with `parent_key` ("" adds a root node) as its
// last child. Returns null, adding nothing, when the key is already taken or
// the parent is missing.
QTreeWidgetItem* add_node(QTreeWidget* tree, const QString& parent_key, const QString& key,
                          const QString& text, int image = 0, int selected_image = 0);
// Sets both picture numbers of a node and shows its picture.
void set_node_images(QTreeWidgetItem* node, int image, int selected_image);
int node_image(const QTreeWidgetItem* node);
int node_selected_image(const QTreeWidgetItem* node);
// Node look, colours as packed 0x00BBGGRR integers.
void set_node_colors(QTreeWidgetItem* node, int fore_bgr, int back_bgr);
int node_back_color(const QTreeWidgetItem* node); // white when never set
int node_fore_color(const QTreeWidgetItem* node); // black when never set
void set_node_bold(QTreeWidgetItem* node, bool bold);
bool node_bold(const QTreeWidgetItem* node);
// Shows each node's selected picture while it is the current node, its
// picture otherwise.
void show_selected_pictures(QTreeWidget* tree);

} // namespace platform
