#pragma once
// Builds the import window's check-box trees: keyed nodes added under a
// known parent (no search per node, so a county of thousands of frequencies
// builds quickly), each with an unticked box, while the window's tick
// handlers stand still.

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

class ImportTreeBuilder {
public:
    // `quiet` is the window's counter that makes its tick handlers ignore
    // changes; it is raised while the builder lives.
    ImportTreeBuilder(QTreeWidget* tree, int& quiet);
    ~ImportTreeBuilder();
    ImportTreeBuilder(const ImportTreeBuilder&) = delete;
    ImportTreeBuilder& operator=(const ImportTreeBuilder&) = delete;

    void clear();
    // A node under `parent` (null: a root node) with the key and text.
    QTreeWidgetItem* add(QTreeWidgetItem* parent, const QString& key, const QString& text);
    void sort_children(QTreeWidgetItem* node);

private:
    QTreeWidget* tree_;
    int& quiet_;
};
