/*
 * Selects, copies, cuts, deletes and pastes FlexGrid cells through the platform clipboard as TAB
 * and CR LF text. Paste first counts the clipboard's row breaks into g_paste_rows, then its TABs
 * per line into g_grid_column_count (the tab count reads g_paste_rows, so lines come first). It
 * sizes the selection from those counts, then writes the cleaned text cell by cell or through the
 * grid's Clip. Most entry points log kGuard and return when given no grid.
 */
#include "grid/clipboard.h"

#include "core/document_state.h"
#include "core/field_cleaners.h"
#include "grid/edit_mark.h"
#include "grid/grid_layouts.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/guard_log.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"

#include <algorithm>

namespace gridedit {

namespace {

// The label every missing-grid guard logs.
const QString kGuard = QStringLiteral("g_r_elines no_invoer");

// The clipboard's text with every lone LF, the line end of text copied from
// the programs of this platform, read as the CR LF the paste counts rows by.
QString clipboard_rows_text() {
    const QString raw = platform::clipboard_text();
    QString out;
    out.reserve(raw.size() + 8);
    for (int i = 0; i < raw.size(); ++i) {
        // "a\nb" becomes "a\r\nb"; "a\r\nb" stays as it is.
        if (raw[i] == u'\n' && (i == 0 || raw[i - 1] != u'\r')) out += u'\r';
        out += raw[i];
    }
    return out;
}

// a / b rounded to the nearest whole number, a half to the even neighbour.
int divide_half_even(int a, int b) {
    const int q = a / b;
    const int twice_rest = 2 * (a % b);
    // 5 / 2 gives 2 (q even), 7 / 2 gives 4 (q odd); 7 / 3 gives 2, since twice the rest 2 is
    // below 3.
    if (twice_rest > b || (twice_rest == b && q % 2 != 0)) return q + 1;
    return q;
}

void fill_selection(FlexGrid* grid, const QString& text) {
    // FillStyle 1 lets the one setText reach every selected cell; it goes back to 0 so later
    // setText calls touch only the current cell.
    grid->setFillStyle(1);
    grid->setText(text);
    grid->setFillStyle(0);
}

bool is_bookkeeping_caption(const QString& caption) {
    return caption == QLatin1String("index") || caption == QLatin1String("tindex");
}

} // namespace

void select_all(FlexGrid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    select_range(grid, 1, 1, grid->Rows() - 1, grid->Cols() - 1);
}

void select_whole_lines(FlexGrid* grid) {
    if (!grid) return;
    // RowSel is read before the current cell moves and written back after, so the selection keeps
    // its row range.
    const int row = grid->Row();
    const int row_sel = grid->RowSel();
    grid->setCol(1);
    grid->setRow(row);
    grid->setColSel(grid->Cols() - 1);
    grid->setRowSel(row_sel);
}

void select_first_cell(FlexGrid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    grid->setRow(1);
    grid->setCol(1);
}

void copy_selection(FlexGrid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    QString clip = grid->Clip();
    if (clip.isEmpty()) return;
    // Clip ends rows with CR alone; each CR becomes CR LF, the row break the clipboard carries.
    clip.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
    platform::set_clipboard_text(clip);
}

void cut_selection(FlexGrid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    DataChangeMark mark(grid);
    copy_selection(grid);
    fill_selection(grid, QString());
}

void delete_selection(FlexGrid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    if (!g_current_grid) return;
    const SavedSelection s = save_selection(grid);
    // A single column other than 0 is emptied in one fill, checked only for the two bookkeeping
    // captions.
    if (s.col == s.col_sel && s.col != 0) {
        if (is_bookkeeping_caption(grid->TextMatrix(0, s.col))) return;
        g_doc_modified = 1;
        fill_selection(grid, QString());
        return;
    }
    // Column by column, so that hidden and bookkeeping columns keep their
    // values. A selection dragged leftward is the same block of cells.
    const int first = std::max(std::min(s.col, s.col_sel), 1);
    const int last = std::max(s.col, s.col_sel);
    for (int c = first; c <= last; ++c) {
        if (grid->ColWidth(c) == 0 || is_bookkeeping_caption(grid->TextMatrix(0, c))) continue;
        g_doc_modified = 1;
        fill_range(grid, s.row, c, s.row_sel, c, QString());
    }
    // The block the user had selected is selected again.
    restore_selection(grid, s);
}

void clear_selection(FlexGrid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    DataChangeMark mark(grid);
    fill_selection(grid, QString());
}

void count_clipboard_lines() {
    const QString text = clipboard_rows_text();
    int breaks = int(text.count(QLatin1Char('\r')));
    // "a\r\nb\r\n" has 2 CRs and ends in CR LF, so 1 row break; "a" has 0.
    if (text.endsWith(QLatin1String("\r\n"))) --breaks;
    g_paste_rows = std::max(breaks, 0);
}

void count_clipboard_tabs() {
    const int tabs = int(clipboard_rows_text().count(QLatin1Char('\t')));
    // Two lines of three values hold 4 TABs: 4 / (1 + 1) = 2 per line.
    g_grid_column_count = g_paste_rows == 0 ? tabs : divide_half_even(tabs, g_paste_rows + 1);
}

void paste_clipboard(FlexGrid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    g_doc_modified = 1;
    const int c0 = grid->Col();
    const int r0 = grid->Row();

    count_clipboard_lines();
    count_clipboard_tabs();
    const int n = g_paste_rows;
    const int t = g_grid_column_count;
    // The selection reaches n rows and t columns past the current cell, clipped to the grid's last
    // row and column.
    if (n > 0) grid->setRowSel(std::min(r0 + n, grid->Rows() - 1));
    grid->setColSel(std::min(c0 + t, grid->Cols() - 1));

    QString text = algmeen::clean_pasted_text(clipboard_rows_text());
    // Rows are now separated by CR alone, as Clip expects.
    text.remove(QLatin1Char('\n'));
    // Rows below the grid's last row have nowhere to go.
    const int rows_left_out = n + 1 - (grid->Rows() - r0);

    if (n == 0) {
        // The row break that ends a copied line must not stay in the last
        // cell: the data file is line based.
        if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
        if (!text.isEmpty()) {
            if (t == 0) {
                fill_selection(grid, text);
                // Tag keeps the pasted text, the value the text box's Esc writes back.
                grid->setTag(text);
            } else {
                // A whole channel line reaches the grid's last column.
                const QStringList values = text.split(QLatin1Char('\t'));
                const int last_row = grid->RowSel();
                // Value i goes to column c0 + i in every selected row; values past the last column
                // are dropped.
                for (int i = 0; i < values.size() && c0 + i < grid->Cols(); ++i)
                    for (int r = r0; r <= last_row; ++r)
                        grid->setTextMatrix(r, c0 + i, values[i]);
            }
        }
        // The current cell returns to where the paste began.
        grid->setCol(c0);
        grid->setRow(r0);
    } else if (!text.isEmpty()) {
        // Several lines go through Clip, which fills the selection set above.
        grid->setClip(text);
        grid->setTag(text);
    }

    recolor_rows(grid, 0, 0);
    // Only a multi-line, non-empty paste can lose rows, so only it reports them.
    if (n > 0 && !text.isEmpty() && rows_left_out > 0) say_rows_not_pasted(rows_left_out, n + 1);
}

void say_rows_not_pasted(int left_out, int rows) {
    platform::msgbox(QStringLiteral("%1 of %2 rows did not fit below the last row and were not "
                                    "pasted.")
                         .arg(left_out)
                         .arg(rows),
                     platform::kMsgOkOnly | platform::kMsgExclamation);
}

} // namespace gridedit
