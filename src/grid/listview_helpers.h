#pragma once
// Helpers for the check-box list views of the windows: tick or untick items
// by key, tick all or those of a key prefix, count and remove the ticked
// items, find an item's position, copy the ticked items or all rows to the
// clipboard.
//
// A list view is a QTreeWidget of top-level items: an item's key (unique) is
// its data of role kItemKeyRole in column 0, its Text is column 0, SubItems(k)
// column k, its tick the check state of column 0; the header's column count is
// the list view's column count. Positions count from 1.

#include <QString>
#include <QStringList>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace listviewmod {

inline constexpr int kItemKeyRole = 0x0100; // Qt::UserRole

// Appends an unticked item with that key and column texts; the item.
QTreeWidgetItem* add_item(QTreeWidget* view, const QString& key, const QStringList& texts);
QString item_key(const QTreeWidgetItem* item);

void check_item(QTreeWidget* view, const QString& key);
void uncheck_item(QTreeWidget* view, const QString& key);
// 1-based position of the item with the key; 0 when none.
int item_index(QTreeWidget* view, const QString& key);
void uncheck_all(QTreeWidget* view);
int count_checked(QTreeWidget* view);
void remove_checked(QTreeWidget* view, int unused = 0);
// A 4-character text ticks the items whose key begins with it (case counts);
// any other text ticks every item.
void check_items(QTreeWidget* view, const QString& key_prefix);
// The ticked items' column n, each followed by CR, onto the clipboard.
void copy_checked(QTreeWidget* view, int n);
// Every row's columns 0 to count - n, each followed by TAB, rows ended by
// CR LF, onto the clipboard; an empty list leaves the clipboard alone.
void copy_all_rows(QTreeWidget* view, int n);
// The same columns with a caption line, "," after every cell, into a new
// file of its own in the temp folder ("list_XXXXXX.csv", never a fixed
// shared name that another user's link could redirect). Its path, or ""
// when nothing was written.
QString export_list_csv(QTreeWidget* view, int n);
// True when an entry of the list box equals the text exactly.
bool list_contains(QListWidget* list, const QString& text);

} // namespace listviewmod
