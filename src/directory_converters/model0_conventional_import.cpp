// Model 0's conventional import: one row of grid1(0) per ticked frequency,
// with tag, mode, scan list and tone.

#include "directory_converters/model0_import.h"

#include "directory_converters/trunk_import_state.h"
#include "directory_import/frm_import_rr.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/line_commands.h"
#include "grid/new_line_defaults.h"
#include "mainwindow/tree_store_host.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QTreeWidget>

namespace model0_import {

namespace {

// A null box counts as unticked.
bool on(const QCheckBox* box) {
    return box && box->isChecked();
}

// Later tests override earlier ones: " NAC" wins over " DPL" and " PL", and any of these wins over
// "CSQ". A tone with none of these markers gives an empty kind.
QString tone_kind(const QString& tone) {
    QString kind;
    if (tone.contains(QLatin1String("CSQ"))) kind = QStringLiteral("SEARCH");
    if (tone.contains(QLatin1String(" PL"))) kind = QStringLiteral("CTCSS");
    if (tone.contains(QLatin1String(" DPL"))) kind = QStringLiteral("DCS");
    if (tone.contains(QLatin1String(" NAC"))) kind = QStringLiteral("P25");
    return kind;
}

// The tone's number or code: digits, ".", "/" and the characters from ":"
// to "F" stay; nothing when it reads as 0.
QString tone_value(const QString& tone) {
    QString rest = tone;
    rest.remove(QStringLiteral(" PL"));
    rest.remove(QStringLiteral(" DPL"));
    rest.remove(QStringLiteral(" NAC"));
    QString kept;
    for (QChar c : rest) {
        const ushort code = c.unicode();
        // Codes 46..70 survive, so "100.0 PL" becomes "100.0" once " PL" has been removed.
        if ((code >= 32 && code <= 45) || code >= 71) continue;
        kept += c;
    }
    return platform::val(kept) == 0 ? QString() : kept;
}

// Only the directory modes "1", "3" and "4" map to a named mode. Every other value becomes "AUTO".
QString mode_of(const QString& directory_mode) {
    if (directory_mode == QLatin1String("1")) return QStringLiteral("FM");
    if (directory_mode == QLatin1String("3")) return QStringLiteral("AM");
    if (directory_mode == QLatin1String("4")) return QStringLiteral("NFM");
    return QStringLiteral("AUTO");
}

void set_cell(FlexGrid* grid, int row, int col, const QString& value) {
    // Columns past the grid's width are skipped without error.
    if (col < grid->Cols()) grid->setTextMatrix(row, col, value);
}

} // namespace

int group_of_key(const FrmImportRR& window, const QString& key) {
    // The non-empty test keeps an empty key from matching a free slot. The first matching slot,
    // counting from 1, is returned.
    for (int n = 1; n <= 20; ++n) {
        const QString& slot = window.group_table[1][static_cast<size_t>(n)];
        if (!slot.isEmpty() && slot == key) return n;
    }
    return 0;
}

void maak_detemp500(FrmImportRR& window) {
    TreeStoreHost& host = treemod::store_host();
    FlexGrid* grid = host.grid1();
    if (!grid) return;
    int dropped = 0;
    // Called before any row is added, so the row-limit test below sees the grid as it stands after
    // that call.
    gridedit::g_r_elines(grid, g_grid_host, 1);
    const int limit = trunk_import::grid_row_limit();
    for (int i = 0; i < window.ListView3->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = window.ListView3->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked) continue;
        QString descr = item->text(1);
        // Spaces are removed only from descriptions longer than 16 characters.
        if (on(window.Check3) && descr.size() > 16) descr.remove(QLatin1Char(' '));
        // Column 2 is used as the tag only when Check5 is ticked and the cell is not empty;
        // otherwise the description is used.
        QString tag = item->text(2).isEmpty() || !on(window.Check5) ? descr : item->text(2);
        tag = tag.left(16);
        if (on(window.Check7)) tag = tag.toUpper();
        tag = FrmImportRR::filter_sp(tag);
        const QString kind = tone_kind(item->text(3));
        const QString value = tone_value(item->text(3));
        // The limit is tested before each new row, so every ticked frequency past it only raises
        // the drop count that is reported at the end.
        if (grid->Rows() >= limit) {
            ++dropped;
            continue;
        }
        const QString key = item->text(4);
        const QString scan = scan_list(window, group_of_key(window, key), key);
        grid->setRedraw(false);
        const int row = grid->Rows();
        grid->setRows(row + 1);
        set_cell(grid, row, 1, item->text(0));
        set_cell(grid, row, 2, tag);
        set_cell(grid, row, 15, mode_of(item->text(7)));
        set_cell(grid, row, 3, scan);
        // A search tone is written with whatever value it has. Other kinds are written only with a
        // non-empty value, so "0 PL" leaves both tone columns blank.
        if (kind == QLatin1String("SEARCH") || (!kind.isEmpty() && !value.isEmpty())) {
            set_cell(grid, row, 4, kind);
            set_cell(grid, row, 5, value);
        }
        gridedit::new_line_defaults(grid, gridedit::kConventionalLine, row);
    }
    // Redraw is turned off inside the loop for each new row and turned back on only once, after
    // all rows.
    grid->setRedraw(true);
    gridedit::recolor_rows(grid, 0, 0);
    gridedit::g_first_gol(grid, 1, 0);
    host.count_objects();
    window.activateWindow();
    trunk_import::report_dropped(dropped);
}

} // namespace model0_import
