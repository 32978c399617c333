/*
 * Turns the platform tree-view helpers, which find keyed nodes with find_node and list them with
 * tree_nodes, into whole-tree and per-key operations. Bulk passes run under a HiddenWhileWorking
 * guard that hides the tree and shows it again when the scope ends, even on an early return.
 * remember_expanded records the open branches in g_expanded_keys and restore_expanded uses them
 * up. The two therefore belong in that order around a rebuild of the tree.
 */
#include "mainwindow/tree_helpers.h"

#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/tree_view.h"

#include <QTreeWidget>

namespace treemod {

using platform::find_node;
using platform::tree_nodes;

namespace {

// Hides the tree for the life of a bulk change and shows it afterwards, so it
// repaints once.
class HiddenWhileWorking {
public:
    // The constructor hides and the destructor shows, so the tree ends up visible even if it was
    // hidden before. The tree must not be null. Copying is deleted so that a copy's destructor
    // cannot show the tree early.
    explicit HiddenWhileWorking(QTreeWidget* tree) : tree_(tree) { tree_->setVisible(false); }
    ~HiddenWhileWorking() { tree_->setVisible(true); }
    HiddenWhileWorking(const HiddenWhileWorking&) = delete;
    HiddenWhileWorking& operator=(const HiddenWhileWorking&) = delete;

private:
    QTreeWidget* tree_;
};

// Visits every node from tree_nodes at any depth, not only the roots.
void set_expanded_all(QTreeWidget* tree, bool expanded) {
    if (!tree) return;
    HiddenWhileWorking hidden(tree);
    for (QTreeWidgetItem* node : tree_nodes(tree))
        node->setExpanded(expanded);
}

void set_selected_all(QTreeWidget* tree, bool selected) {
    if (!tree) return;
    HiddenWhileWorking hidden(tree);
    for (QTreeWidgetItem* node : tree_nodes(tree))
        node->setSelected(selected);
}

// `match` is a plain function pointer, so only captureless lambdas fit; the first match in
// tree_nodes order wins, otherwise null is returned.
QTreeWidgetItem* first_node(QTreeWidget* tree, bool (*match)(QTreeWidgetItem*, const QString&),
                            const QString& what) {
    for (QTreeWidgetItem* node : tree_nodes(tree))
        if (match(node, what)) return node;
    return nullptr;
}

void select_node(QTreeWidget* tree, QTreeWidgetItem* node) {
    // A null node, meaning no match, leaves the current item and the selection as they were.
    if (!node) return;
    tree->setCurrentItem(node);
    node->setSelected(true);
}

// Adds a copy of `node` with its subtree under `parent_key` ("" for a root).
void copy_subtree(QTreeWidget* destination, const QString& parent_key, QTreeWidgetItem* node) {
    // The copy keeps the source node's key, text and both images; if add_node gives null, that
    // branch and its children are skipped.
    QTreeWidgetItem* copy =
        platform::add_node(destination, parent_key, platform::node_key(node), node->text(0),
                           platform::node_image(node), platform::node_selected_image(node));
    if (!copy) return;
    // Children are added under the copy's own key, so parent links in the destination follow keys,
    // not positions.
    for (int i = 0; i < node->childCount(); ++i)
        copy_subtree(destination, platform::node_key(copy), node->child(i));
}

} // namespace

void clear_tree(QTreeWidget* tree) {
    if (!tree) return;
    HiddenWhileWorking hidden(tree);
    // The current item and the selection are cleared before clear deletes the items they refer to.
    tree->setCurrentItem(nullptr);
    tree->clearSelection();
    tree->clear();
}

void expand_all(QTreeWidget* tree) {
    set_expanded_all(tree, true);
}

void collapse_all(QTreeWidget* tree) {
    set_expanded_all(tree, false);
}

void expand_branch(QTreeWidget* tree, const QString& key) {
    if (!tree) return;
    // Collapsing first means only the named node and its direct children end up open; a missing
    // key leaves the whole tree closed.
    collapse_all(tree);
    HiddenWhileWorking hidden(tree);
    if (QTreeWidgetItem* node = find_node(tree, key)) {
        node->setExpanded(true);
        for (int i = 0; i < node->childCount(); ++i)
            node->child(i)->setExpanded(true);
    }
}

void remember_expanded(QTreeWidget* tree) {
    const std::vector<QTreeWidgetItem*> nodes = tree_nodes(tree);
    // Remembering an empty tree keeps the previously remembered list.
    if (nodes.empty()) return;
    // The list is sized one beyond the node count and filled from the front, with blanks after the
    // open keys: five nodes with two open give [k1, k2, "", "", "", ""].
    g_expanded_keys.assign(nodes.size() + 1, QString());
    size_t next = 0;
    for (QTreeWidgetItem* node : nodes)
        if (node->isExpanded()) g_expanded_keys[next++] = platform::node_key(node);
}

void restore_expanded(QTreeWidget* tree) {
    const std::vector<QTreeWidgetItem*> nodes = tree_nodes(tree);
    // With nothing remembered the tree is left as it is rather than collapsed.
    if (nodes.empty() || g_expanded_keys.empty()) return;
    collapse_all(tree);
    for (QTreeWidgetItem* node : nodes) {
        const QString key = platform::node_key(node);
        // Blank padding entries are skipped. Each matching entry is cleared when used, so a second
        // restore without a new remember only collapses the tree.
        for (QString& entry : g_expanded_keys)
            if (!entry.isEmpty() && entry == key) {
                node->setExpanded(true);
                entry.clear();
            }
    }
}

QString node_text(const QString& key, QTreeWidget* tree) {
    const QTreeWidgetItem* node = find_node(tree, key);
    return node ? node->text(0) : QString();
}

void set_node_text(const QString& key, const QString& text, QTreeWidget* tree) {
    if (QTreeWidgetItem* node = find_node(tree, key)) {
        node->setText(0, text);
        return;
    }
    // A trunk record is created under its system.
    if (key.startsWith(QLatin1String("TRN-"))) {
        QString system_key = key;
        // replace swaps every "TRN-" in the key, so "TRN-abc" is added under "SYS-abc" with images
        // 1 and 2.
        system_key.replace(QLatin1String("TRN-"), QLatin1String("SYS-"));
        platform::add_node(tree, system_key, key, text, 1, 2);
    }
}

void remove_node(QTreeWidget* tree, const QString& key) {
    if (key.size() <= 2) return;
    // Deleting the item takes it out of its tree together with its whole subtree; for a missing
    // key this deletes null, which does nothing.
    delete find_node(tree, key);
}

bool remove_children(QTreeWidget* tree, const QString& key) {
    QTreeWidgetItem* node = find_node(tree, key);
    if (!node) return false;
    const int children = node->childCount();
    if (children == 0) return true;
    // With more than 99 children the message is shown and true is returned, the same result as a
    // successful removal.
    if (children > 99) {
        platform::msgbox(QStringLiteral("error in remove_node_child"));
        return true;
    }
    // From the last child to the first, so that no position shifts under us.
    for (int i = children - 1; i >= 0; --i)
        delete node->takeChild(i);
    return true;
}

void empty_node(const QString& key, QTreeWidget* tree) {
    QTreeWidgetItem* node = find_node(tree, key);
    // A node without children keeps its place; only a node with descendants is rebuilt.
    if (!node || node->childCount() == 0) return;
    HiddenWhileWorking hidden(tree);
    // The text and parent key are read before the delete frees the node and its descendants; the
    // replacement gets images 1 and 1.
    const QString text = node->text(0);
    const QString parent_key = platform::node_key(node->parent());
    delete node;
    platform::add_node(tree, parent_key, key, text, 1, 1);
}

void color_node(QTreeWidget* tree, const QString& key, const QString& color_text) {
    QTreeWidgetItem* node = find_node(tree, key);
    if (!node) return;
    bool ok = false;
    // The colour must be a decimal integer that fits in 32 bits, such as "255" or "-1"; empty or
    // hex text only turns the text black.
    const qint64 value = color_text.trimmed().toLongLong(&ok);
    if (!ok || value < INT32_MIN || value > INT32_MAX) {
        // The colour cannot be read: the text turns black, the background stays.
        node->setForeground(0, platform::to_qcolor(platform::kBlack));
        return;
    }
    platform::set_node_colors(node, platform::kBlack, static_cast<int>(value));
}

void check_all_nodes(QTreeWidget* tree, bool value) {
    // Every node at any depth gets the same check state.
    for (QTreeWidgetItem* node : tree_nodes(tree))
        node->setCheckState(0, value ? Qt::Checked : Qt::Unchecked);
}

void select_all(QTreeWidget* tree) {
    set_selected_all(tree, true);
}

void deselect_all(QTreeWidget* tree) {
    set_selected_all(tree, false);
}

void select_by_text(QTreeWidget* tree, const QString& text) {
    // Only the first node whose column-0 text is exactly `text` is selected; later nodes with the
    // same text are not.
    select_node(
        tree,
        first_node(
            tree, [](QTreeWidgetItem* n, const QString& t) { return n->text(0) == t; }, text));
}

void select_by_key(QTreeWidget* tree, const QString& key) {
    select_node(tree, find_node(tree, key));
}

bool key_exists(QTreeWidget* tree, const QString& key) {
    return find_node(tree, key) != nullptr;
}

int child_count(QTreeWidget* tree, const QString& key) {
    // Unlike node_children, short keys give 0 without any lookup.
    if (key.size() <= 2) return 0;
    const QTreeWidgetItem* node = find_node(tree, key);
    return node ? node->childCount() : 0;
}

int node_children(const QString& key, QTreeWidget* tree) {
    const QTreeWidgetItem* node = find_node(tree, key);
    return node ? node->childCount() : 0;
}

std::optional<QString> child_text_by_prefix(QTreeWidgetItem* node, const QString& prefix) {
    if (!node) return std::nullopt;
    // An empty prefix returns "" before the loop, because every key starts with "" and would
    // otherwise match the first child.
    if (prefix.isEmpty()) return QString();
    for (int i = 0; i < node->childCount(); ++i)
        if (platform::node_key(node->child(i)).startsWith(prefix)) return node->child(i)->text(0);
    return QString();
}

void set_node_image(QTreeWidget* tree, const QString& key, int image) {
    // The same image is used for the normal and the selected state.
    platform::set_node_images(find_node(tree, key), image, image);
}

void sort_by_prefix(QTreeWidget* tree, const QString& prefix) {
    for (QTreeWidgetItem* node : tree_nodes(tree))
        if (platform::node_key(node).startsWith(prefix)) node->sortChildren(0, Qt::AscendingOrder);
}

void sort_favourites(QTreeWidget* tree) {
    // Favourites without children are skipped; the nodes that get sorted are the same as with
    // sort_by_prefix on "FAV-".
    for (QTreeWidgetItem* node : tree_nodes(tree))
        if (platform::node_key(node).startsWith(QLatin1String("FAV-")) && node->childCount() > 0)
            node->sortChildren(0, Qt::AscendingOrder);
}

void copy_tree(QTreeWidget* source, QTreeWidget* destination) {
    if (!source || !destination) return;
    // Each root is copied with its whole subtree, keeping the source order, as a new root of the
    // destination.
    for (int i = 0; i < source->topLevelItemCount(); ++i)
        copy_subtree(destination, QString(), source->topLevelItem(i));
}

void copy_nodes_by_prefix(QTreeWidget* source, QTreeWidget* destination, const QString& prefix) {
    if (!source || !destination) return;
    clear_tree(destination);
    // Matches at any depth become roots with images 1 and 1, so the hierarchy is flattened; a
    // match nested under another match is added as a root too.
    for (QTreeWidgetItem* node : tree_nodes(source))
        if (platform::node_key(node).startsWith(prefix))
            platform::add_node(destination, QString(), platform::node_key(node), node->text(0), 1,
                               1);
}

bool show_children(QTreeWidget* tree, const QString& key) {
    QTreeWidgetItem* node = find_node(tree, key);
    if (!node) return false;
    // One message per child, in child order; a node with no children shows nothing and still
    // returns true.
    for (int i = 0; i < node->childCount(); ++i)
        platform::msgbox(node->child(i)->text(0));
    return true;
}

} // namespace treemod
