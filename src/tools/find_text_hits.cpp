// The text searches of the find module: channels whose cell in one column
// holds a text, listed without keys (marking cells is the Find window's job).

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/wait_pointers.h"
#include "tools/find.h"
#include "tools/find_rows.h"
#include "tools/frm_find_enh.h"

#include <QListWidget>
#include <QTreeWidget>

namespace find {

namespace {

bool holds(const QString& cell, const QString& upper_text) {
    // Matching ignores case: the caller upper-cases the searched text once, and each cell is
    // trimmed and upper-cased here.
    return cell.trimmed().toUpper().contains(upper_text);
}

} // namespace

// Searches column 1 of every bank's channel grid, whatever the current bank. The results carry no
// key.
void list_text_hits(frm_find_enh& window, const QString& text) {
    platform::msgbox(text, platform::kMsgOkOnly);
    window.List1->clear();
    clear_results(window.ListView1);
    platform::BusyPointer busy(main_window());
    // An empty text would be contained in every cell, so the function returns here with the lists
    // already cleared.
    if (text.isEmpty()) return;
    const QString upper = text.toUpper();
    for (int b = 0; b <= g_bank_grid_bound; ++b) {
        FlexGrid* grid = channel_grid(b);
        // Column 2 is read for the tag, so grids with fewer than three columns are skipped.
        if (!grid || grid->Cols() < 3) continue;
        for (int r = 1; r < grid->Rows(); ++r) {
            if (!holds(grid->TextMatrix(r, 1), upper)) continue;
            ResultRow row;
            row.data = grid->TextMatrix(r, 1);
            row.tag = grid->TextMatrix(r, 2);
            row.bank = bank_label(g_bank_number_base + b, b);
            row.channel = QString::number(g_channel_number_base + r - 1);
            add_result(window.ListView1, row);
        }
    }
}

// Unlike list_text_hits, this does not clear ListView1, so hits are added to what the list already
// holds. kind 1 searches talkgroup grids; any other value searches channel grids.
void list_column_hits(frm_find_enh& window, const QString& text, const QString& caption, int kind,
                      int all_banks) {
    g_grid_redraw = true;
    // The column is looked up by caption in the bank 0 channel grid, and that number is used for
    // every grid searched, talkgroup grids included.
    const int col = gridedit::g_get_colnum(channel_grid(0), caption);
    if (col == 0) return;
    platform::BusyPointer busy(main_window());
    const bool talkgroups = kind == 1;
    const QString upper = text.toUpper();
    const BankRange banks = bank_range(all_banks);
    for (int b = banks.first; b <= banks.last; ++b) {
        FlexGrid* grid = talkgroups ? talkgroup_grid(b) : channel_grid(b);
        // Grids too narrow for that column are passed over.
        if (!grid || col < 1 || col >= grid->Cols()) continue;
        for (int r = 1; r < grid->Rows(); ++r) {
            if (!holds(grid->TextMatrix(r, col), upper)) continue;
            ResultRow row;
            row.text = QString::number(window.ListView1->topLevelItemCount());
            row.data = gridedit::g_get_data(
                grid, r, talkgroups ? QStringLiteral("ID") : QStringLiteral("Frequency"));
            row.subtone = gridedit::g_get_data(grid, r, g_col_tone);
            row.tag = gridedit::g_get_data(grid, r, g_col_alpha) + QStringLiteral("/dupi");
            row.bank = bank_label(b, b);
            // The channel number is r - 1, with no g_channel_number_base added.
            row.channel = QString::number(r - 1);
            add_result(window.ListView1, row);
        }
    }
}

} // namespace find
