/*
 * Keeps keyed nodes on any QTreeWidget by storing a key, a picture number and a selected-picture
 * number in item data roles of column 0, and maps those numbers to style icons. Lookups walk the
 * whole tree in display order with QTreeWidgetItemIterator, so the cost of find_node and add_node
 * grows with the node count. add_node checks for a duplicate key and a missing parent before it
 * creates an item. show_selected_pictures swaps icons between the two numbers as the current node
 * moves. Colours pass through to_qcolor and from_qcolor as packed integers.
 */
#include "platform/tree_view.h"

#include "platform/colors.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidgetItemIterator>

namespace platform {

namespace {

// The tree's image list: picture numbers as the windows use them (1 a closed
// branch, 2 an open or marked one, 26 a bank, 31 an entry that opens a view or
// window, 5 to 10 the bank-type pictures of the trunking models).
QIcon picture(int image) {
    QStyle* style = QApplication::style();
    // Picture 0 gives an empty icon. Any number not listed, such as 3, shows the same file icon as
    // 26.
    switch (image) {
    case 0:
        return {};
    case 1:
        return style->standardIcon(QStyle::SP_DirClosedIcon);
    case 2:
        return style->standardIcon(QStyle::SP_DirOpenIcon);
    case 5:
    case 6:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    case 7:
    case 8:
        return style->standardIcon(QStyle::SP_ComputerIcon);
    case 9:
    case 10:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    case 26:
        return style->standardIcon(QStyle::SP_FileIcon);
    case 31:
        return style->standardIcon(QStyle::SP_FileDialogContentsView);
    default:
        return style->standardIcon(QStyle::SP_FileIcon);
    }
}

} // namespace

QString node_key(const QTreeWidgetItem* node) {
    return node ? node->data(0, kNodeKeyRole).toString() : QString();
}

std::vector<QTreeWidgetItem*> tree_nodes(const QTreeWidget* tree) {
    std::vector<QTreeWidgetItem*> out;
    if (!tree) return out;
    // The iterator takes a non-const tree, but this walk only reads the items.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        out.push_back(*it);
    return out;
}

QTreeWidgetItem* find_node(const QTreeWidget* tree, const QString& key) {
    if (!tree) return nullptr;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if (node_key(*it) == key) return *it;
    return nullptr;
}

QTreeWidgetItem* add_node(QTreeWidget* tree, const QString& parent_key, const QString& key,
                          const QString& text, int image, int selected_image) {
    // Adding key "A" a second time returns null and leaves the first "A" node as it was. An empty
    // parent_key skips the parent search and adds a top-level node.
    if (!tree || find_node(tree, key)) return nullptr;
    QTreeWidgetItem* parent = nullptr;
    if (!parent_key.isEmpty()) {
        parent = find_node(tree, parent_key);
        if (!parent) return nullptr;
    }
    // The item is created only after every check passes, so a rejected add leaves nothing to
    // delete.
    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setData(0, kNodeKeyRole, key);
    set_node_images(node, image, selected_image);
    if (parent)
        parent->addChild(node);
    else
        tree->addTopLevelItem(node);
    return node;
}

void set_node_images(QTreeWidgetItem* node, int image, int selected_image) {
    if (!node) return;
    node->setData(0, kNodeImageRole, image);
    node->setData(0, kNodeSelectedImageRole, selected_image);
    // Only the normal picture is shown here, even on the current node. The selected picture
    // appears when show_selected_pictures' handler next sees the current node change.
    node->setIcon(0, picture(image));
}

int node_image(const QTreeWidgetItem* node) {
    return node ? node->data(0, kNodeImageRole).toInt() : 0;
}

int node_selected_image(const QTreeWidgetItem* node) {
    return node ? node->data(0, kNodeSelectedImageRole).toInt() : 0;
}

void set_node_colors(QTreeWidgetItem* node, int fore_bgr, int back_bgr) {
    if (!node) return;
    node->setForeground(0, to_qcolor(fore_bgr));
    node->setBackground(0, to_qcolor(back_bgr));
}

int node_back_color(const QTreeWidgetItem* node) {
    // An item whose background was never set has NoBrush, which reads as white.
    if (!node || node->background(0).style() == Qt::NoBrush) return kWhite;
    return from_qcolor(node->background(0).color());
}

int node_fore_color(const QTreeWidgetItem* node) {
    if (!node || node->foreground(0).style() == Qt::NoBrush) return kBlack;
    return from_qcolor(node->foreground(0).color());
}

void set_node_bold(QTreeWidgetItem* node, bool bold) {
    if (!node) return;
    QFont font = node->font(0);
    // The item's own font is modified, so its family and size stay as they were.
    font.setBold(bold);
    node->setFont(0, font);
}

bool node_bold(const QTreeWidgetItem* node) {
    return node && node->font(0).bold();
}

void show_selected_pictures(QTreeWidget* tree) {
    if (!tree) return;
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                         // The node being left gets its normal picture back. The new current node
                         // changes only when its selected number is nonzero, so a selected number
                         // of 0 keeps the normal picture.
                         if (before) before->setIcon(0, picture(node_image(before)));
                         if (now && node_selected_image(now))
                             now->setIcon(0, picture(node_selected_image(now)));
                     });
}

} // namespace platform
