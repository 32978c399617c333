// The list commands of the Enhanced Find window: copy, check, delete and
// unlock the listed channels.

#include "tools/frm_find_enh.h"

#include "core/document_state.h"
#include "core/dv1_tables.h"
#include "core/model_state.h"
#include "grid/column_commands.h"
#include "grid/line_commands.h"
#include "grid/listview_helpers.h"
#include "mainwindow/tree_helpers.h"
#include "mainwindow/tree_store_host.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "platform/wait_pointers.h"
#include "tools/find.h"
#include "tools/find_rows.h"

#include <QTreeWidget>

namespace {

const int kDataColumn = 1;

bool checked(const QTreeWidgetItem* item) {
    return item->checkState(0) == Qt::Checked;
}

// The record the tree-based member's hook finds for a checked row; this
// product's hook holds no table, so there is never one to remove.
void delete_tree_record(const QString& key) {
    const int system = find::leading_number(key.mid(4, 3));
    const int group = find::leading_number(key.mid(8, 5));
    const int item = find::leading_number(key.mid(12, 4));
    if (system < 1 || group < 0 || item < 1) return;
    const QVariant records = mod_scanner_specific::find_hook();
    (void)records;
}

// Blanks the listed channel of a checked row; false when the row no longer
// holds it (edited since the search, or deleted already).
bool delete_channel(const QTreeWidgetItem* item) {
    const std::optional<find::KeyTarget> target = find::decode_key(listviewmod::item_key(item));
    if (!target) return true;
    FlexGrid* grid = find::target_grid(*target);
    if (!grid) return true;
    if (!find::still_holds(item, grid, target->row)) return false;
    gridedit::clear_row(grid, target->row);
    return true;
}

} // namespace

void frm_find_enh::Command2_Click() {
    listviewmod::copy_all_rows(ListView1, 2);
}

void frm_find_enh::Command6_Click() {
    listviewmod::uncheck_all(ListView1);
    const int count = ListView1->topLevelItemCount();
    if (g_model_code == 245) {
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* item = ListView1->topLevelItem(i);
            if (item->text(kDataColumn).contains(QStringLiteral("DUP"), Qt::CaseSensitive))
                item->setCheckState(0, Qt::Checked);
        }
        return;
    }
    // Neighbours in the finder's order: a run of equal "Data:" keeps its
    // first channel (lowest bank, then row) unchecked even after the user
    // sorted the view by another column.
    const std::vector<QTreeWidgetItem*> rows = find::rows_in_finder_order(ListView1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i]->text(kDataColumn) == rows[i - 1]->text(kDataColumn))
            rows[i]->setCheckState(0, Qt::Checked);
    }
}

void frm_find_enh::Command7_Click() {
    listviewmod::uncheck_all(ListView1);
}

void frm_find_enh::Command9_Click() {
    listviewmod::check_items(ListView1, QString());
}

void frm_find_enh::Command3_Click() {
    if (listviewmod::count_checked(ListView1) == 0) {
        platform::msgbox(QStringLiteral("Please select at least one duplicate."),
                         platform::kMsgOkOnly);
        return;
    }
    const int answer = platform::msgbox(
        QStringLiteral("Warning: data will be lost!\r\nAre you sure you want to delete this data?"),
        platform::kMsgCritical | platform::kMsgYesNo, QStringLiteral("Warning"));
    if (answer != platform::kAnswerYes) return;

    int left_alone = 0;
    {
        platform::BusyPointer busy(this);
        g_doc_modified = 1;
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = ListView1->topLevelItem(i);
            if (!checked(item)) continue;
            if (g_model_code == 245) {
                delete_tree_record(listviewmod::item_key(item));
            } else if (g_systems_mode) {
                const QString node = item->text(ListView1->columnCount() - 1);
                if (QTreeWidget* tree = treemod::store_host().tv_data())
                    treemod::remove_node(tree, node);
            } else if (!delete_channel(item)) {
                ++left_alone;
            }
        }
        if (g_model_code == 245) {
            platform::beep();
            platform::beep();
        }
    }
    platform::beep();
    if (left_alone > 0)
        platform::msgbox(QString::number(left_alone) +
                             QStringLiteral(" checked channel(s) changed since the search and "
                                            "were not deleted."),
                         platform::kMsgOkOnly | platform::kMsgInformation);
    activateWindow();
}

void frm_find_enh::Command8_Click() {
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (!checked(item)) continue;
        const std::optional<find::KeyTarget> target = find::decode_key(listviewmod::item_key(item));
        if (!target) continue;
        // The grid routine marks the document modified when the cell held a
        // value, so that closing asks to save the unlocked channels.
        if (FlexGrid* grid = find::target_grid(*target))
            gridedit::clear_row_lockout(grid, target->row);
    }
    activateWindow();
}
