/*
 * Implements the check-box tree builder. Construction raises the window's quiet counter and
 * destruction lowers it. Every node added in between carries its key in platform::kNodeKeyRole and
 * an unticked, user-checkable box. It is attached under the given parent without any search, and
 * sorting is left to the caller once a parent's children are all in.
 */
#include "directory_import/import_tree.h"

#include "platform/tree_view.h"

#include <QTreeWidget>

ImportTreeBuilder::ImportTreeBuilder(QTreeWidget* tree, int& quiet) : tree_(tree), quiet_(quiet) {
    ++quiet_;
}

ImportTreeBuilder::~ImportTreeBuilder() {
    --quiet_;
}

void ImportTreeBuilder::clear() {
    tree_->clear();
}

QTreeWidgetItem* ImportTreeBuilder::add(QTreeWidgetItem* parent, const QString& key,
                                        const QString& text) {
    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setData(0, platform::kNodeKeyRole, key);
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, Qt::Unchecked);
    if (parent)
        parent->addChild(node);
    else
        tree_->addTopLevelItem(node);
    return node;
}

void ImportTreeBuilder::sort_children(QTreeWidgetItem* node) {
    if (node) node->sortChildren(0, Qt::AscendingOrder);
}
