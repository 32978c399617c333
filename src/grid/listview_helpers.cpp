/*
 * Implements the check-box list helpers on QTreeWidget top-level items: add_item stores each
 * item's key under kItemKeyRole in column 0 and gives it an unticked check box there. Lookups by
 * key scan the top-level items in order, so the first item with a matching key wins. A missing key
 * makes the tick calls do nothing and item_index return 0. The copy and export functions share
 * row_texts, which builds each row from columns 0 through count - n; the result goes to the
 * clipboard or to a new CSV file in the temp folder.
 */
#include "grid/listview_helpers.h"

#include "platform/clipboard.h"
#include "platform/special_folders.h"
#include "platform/text_file.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryFile>
#include <QTreeWidget>
#include <algorithm>

namespace listviewmod {

// Ties the header's constant to Qt::UserRole, the first role Qt leaves to the application.
static_assert(kItemKeyRole == Qt::UserRole);

namespace {

// A null view or no match gives nullptr, which set_checked ignores.
QTreeWidgetItem* find_item(QTreeWidget* view, const QString& key) {
    if (!view) return nullptr;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = view->topLevelItem(i);
        if (item_key(item) == key) return item;
    }
    return nullptr;
}

// Callers pass only items fetched at indexes below item_count, so the item is never null here.
bool is_checked(const QTreeWidgetItem* item) {
    return item->checkState(0) == Qt::Checked;
}

void set_checked(QTreeWidgetItem* item, bool on) {
    if (item) item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

// A null view counts as empty, so the loops below run zero times.
int item_count(const QTreeWidget* view) {
    return view ? view->topLevelItemCount() : 0;
}

// Columns 0 to count - n of every item, each followed by `separator`; rows
// ended by CR LF.
QStringList row_texts(QTreeWidget* view, int n, QChar separator) {
    QStringList rows;
    // With 5 columns and n = 2, last is 3: columns 0..3 are written, and every row ends with a
    // separator.
    const int last = view->columnCount() - n;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = view->topLevelItem(i);
        QString row;
        for (int k = 0; k <= last; ++k)
            row += item->text(k) + separator;
        rows << row;
    }
    return rows;
}

} // namespace

QTreeWidgetItem* add_item(QTreeWidget* view, const QString& key, const QStringList& texts) {
    if (!view) return nullptr;
    // Built with the view as parent, the item is appended as the last top-level item and the view
    // owns it.
    auto* item = new QTreeWidgetItem(view, texts);
    item->setData(0, kItemKeyRole, key);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

QString item_key(const QTreeWidgetItem* item) {
    return item ? item->data(0, kItemKeyRole).toString() : QString();
}

void check_item(QTreeWidget* view, const QString& key) {
    set_checked(find_item(view, key), true);
}

void uncheck_item(QTreeWidget* view, const QString& key) {
    set_checked(find_item(view, key), false);
}

int item_index(QTreeWidget* view, const QString& key) {
    QTreeWidgetItem* item = find_item(view, key);
    // indexOfTopLevelItem counts from 0; adding 1 gives the 1-based position and leaves 0 for
    // "none".
    return item ? view->indexOfTopLevelItem(item) + 1 : 0;
}

void uncheck_all(QTreeWidget* view) {
    for (int i = 0; i < item_count(view); ++i)
        set_checked(view->topLevelItem(i), false);
}

int count_checked(QTreeWidget* view) {
    int count = 0;
    for (int i = 0; i < item_count(view); ++i)
        if (is_checked(view->topLevelItem(i))) ++count;
    return count;
}

void remove_checked(QTreeWidget* view, int /*unused*/) {
    // Backwards, so the positions still to visit stay valid.
    for (int i = item_count(view) - 1; i >= 0; --i)
        if (is_checked(view->topLevelItem(i))) delete view->takeTopLevelItem(i);
}

void check_items(QTreeWidget* view, const QString& key_prefix) {
    for (int i = 0; i < item_count(view); ++i) {
        QTreeWidgetItem* item = view->topLevelItem(i);
        // "CH01" ticks only keys beginning "CH01"; "CH" or an empty text ticks all. Ticked items
        // are never unticked here.
        if (key_prefix.size() != 4 || item_key(item).startsWith(key_prefix, Qt::CaseSensitive))
            set_checked(item, true);
    }
}

void copy_checked(QTreeWidget* view, int n) {
    QString text;
    for (int i = 0; i < item_count(view); ++i) {
        const QTreeWidgetItem* item = view->topLevelItem(i);
        // A negative n reads column 0; the last text also ends in CR.
        if (is_checked(item)) text += item->text(std::max(n, 0)) + u'\r';
    }
    platform::set_clipboard_text(text);
}

void copy_all_rows(QTreeWidget* view, int n) {
    if (item_count(view) == 0) return;
    const QStringList rows = row_texts(view, n, u'\t');
    // The join plus the final CR LF ends every row, the last one too.
    platform::set_clipboard_text(rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString export_list_csv(QTreeWidget* view, int n) {
    if (item_count(view) == 0) return QString();
    // An n of 0 is read as 1.
    if (n == 0) n = 1;
    QString captions;
    const QTreeWidgetItem* header = view->headerItem();
    for (int k = 0; k <= view->columnCount() - n; ++k)
        captions += header->text(k) + u',';
    QStringList lines{captions};
    lines << row_texts(view, n, u',');
    // The file is made new and exclusively ours before it is written.
    QTemporaryFile file(platform::temp_folder() + QStringLiteral("/list_XXXXXX.csv"));
    // Without this the file would vanish when `file` goes out of scope, and the returned path
    // would be useless.
    file.setAutoRemove(false);
    if (!file.open()) return QString();
    const QString path = file.fileName();
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::to_ansi(line) + "\r\n";
    // A short write or a failed flush counts as nothing written, and the partial file is removed.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        QFile::remove(path);
        return QString();
    }
    return path;
}

bool list_contains(QListWidget* list, const QString& text) {
    if (!list) return false;
    // Exact, case-sensitive comparison; the scan stops at the first match.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return true;
    return false;
}

} // namespace listviewmod
