/*
 * Rewrites one comma-separated field of a tree node's record. find_node walks the tree for the
 * node whose key role matches; rewrite_field splits that node's column-0 text, lets a callback
 * change one field, and writes the record back only when it differs. The three public rewriters
 * differ only in their callback and in whether the change marks the document modified.
 */
#include "grid/treemod.h"

#include "core/document_state.h"
#include "grid/grid_state.h"
#include "grid/justify_case.h"

#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace treemod {

// Keeps the header's plain number equal to Qt::UserRole.
static_assert(kNodeKeyRole == Qt::UserRole);

namespace {

// Rewrites one field of a node's record in place. The justify dialog's
// rewrites are user edits and mark the data modified; the store's own
// operations leave the mark to their callers.
void rewrite_field(QTreeWidget* tree, const QString& key, int field,
                   const std::function<bool(QString&)>& change, bool mark_modified = true) {
    QTreeWidgetItem* node = find_node(tree, key);
    if (!node) return;
    QStringList fields = node->text(0).split(u',');
    // Split keeps empty fields, so "A,,C" has three and field 2 is "C".
    if (field < 0 || field >= fields.size()) return;
    if (!change(fields[field])) return;
    const QString record = fields.join(u',');
    // An edit that changes nothing, such as upper-casing "ABC", leaves the node and the modified
    // mark alone.
    if (record == node->text(0)) return;
    node->setText(0, record);
    if (mark_modified) g_doc_modified = 1;
}

} // namespace

QString node_key(const QTreeWidgetItem* node) {
    return node ? node->data(0, kNodeKeyRole).toString() : QString();
}

QTreeWidgetItem* find_node(QTreeWidget* tree, const QString& key) {
    if (!tree) return nullptr;
    // The iterator visits child nodes too, so on duplicate keys the first node in its walk wins.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (node_key(*it) == key) return *it;
    return nullptr;
}

void set_node_field(QTreeWidget* tree, const QString& key, const QString& value, int field) {
    rewrite_field(
        tree, key, field,
        [&value](QString& text) {
            text = value.trimmed();
            return true;
        },
        false);
}

void justify_node_field(QTreeWidget* tree, const QString& key, int field, int mode) {
    rewrite_field(tree, key, field, [mode](QString& text) {
        if (mode < 0 || mode > 2) return false;
        text = textmodule::justify_text(text, mode);
        return true;
    });
}

void case_node_field(QTreeWidget* tree, const QString& key, int field, int mode) {
    rewrite_field(tree, key, field, [mode](QString& text) {
        switch (mode) {
        case 0:
            text = text.toLower();
            return true;
        case 1:
            text = text.toUpper();
            return true;
        case 2:
            text = textmodule::proper_case(text);
            return true;
        default:
            return false;
        }
    });
}

} // namespace treemod
