/*
 * Shared helpers that the grid routines run on a FlexGrid: saving and restoring the selection,
 * filling a range, looking up columns and cells by caption, labelling rows, clearing, copying and
 * merging grids, row colouring, sorting through a hidden key column, and column width profiles.
 * Many of them switch the grid's drawing off while they change it. The lookups switch drawing back
 * on only when g_grid_redraw allows it; the others always switch it back on. A null grid gets a
 * neutral return value, and many helpers also write a guard line through log_guard.
 */
#include "grid/grid_primitives.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/frm_scrap.h"
#include "grid/grid_host.h"
#include "grid/grid_state.h"
#include "grid/guard_log.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <QLabel>

namespace gridedit {

namespace {

// The guard line that clear_grid and the four width routines log for a null grid.
const QString kElinesGuard = QStringLiteral("g_r_elines no_invoer");

// When g_grid_redraw is false, the grid is left without redraw after a lookup.
void redraw_on_when_allowed(FlexGrid* grid) {
    if (g_grid_redraw) grid->setRedraw(true);
}

// The first column 1..Cols-1 whose caption equals `caption` exactly.
int exact_colnum(FlexGrid* grid, const QString& caption) {
    // Case-sensitive, unlike g_get_colnum. Column 0 is never matched, and the result is -1 when no
    // caption matches.
    for (int c = 1; c < grid->Cols(); ++c)
        if (grid->TextMatrix(0, c) == caption) return c;
    return -1;
}

// When this is true, g_first_gol numbers the rows by g_row_number_offset.
bool search_view_shown() {
    if (!g_grid_host) return false;
    QLabel* label = g_grid_host->Label2[1];
    return label && label->text() == QLatin1String("SRC");
}

} // namespace

// --- selection helpers --------------------------------------------------------

SavedSelection save_selection(const FlexGrid* grid) {
    return {grid->Col(), grid->Row(), grid->ColSel(), grid->RowSel()};
}

void restore_selection(FlexGrid* grid, const SavedSelection& s) {
    // The anchor cell goes first and the far corner second, the same order that select_range uses.
    grid->setCol(s.col);
    grid->setRow(s.row);
    grid->setColSel(s.col_sel);
    grid->setRowSel(s.row_sel);
}

void select_range(FlexGrid* grid, int row, int col, int row_sel, int col_sel) {
    grid->setRow(row);
    grid->setCol(col);
    grid->setRowSel(row_sel);
    grid->setColSel(col_sel);
}

void fill_range(FlexGrid* grid, int row, int col, int row_sel, int col_sel, const QString& text) {
    select_range(grid, row, col, row_sel, col_sel);
    // With FillStyle 1 the text goes to every cell of the selection. FillStyle then goes back to
    // 0, and the selection is left on the range.
    grid->setFillStyle(1);
    grid->setText(text);
    grid->setFillStyle(0);
}

// --- lookups --------------------------------------------------------------------

int g_get_colnum(FlexGrid* grid, const QString& caption) {
    if (!grid) {
        log_guard(QStringLiteral("func g_get_colnum no_invoer"));
        return -1;
    }
    grid->setRedraw(false);
    // Captions match case-insensitively, and the first match from column 1 wins. Column 0 is never
    // matched.
    const QString wanted = caption.toUpper();
    int found = -1;
    for (int c = 1; c < grid->Cols(); ++c) {
        if (grid->TextMatrix(0, c).toUpper() == wanted) {
            found = c;
            break;
        }
    }
    redraw_on_when_allowed(grid);
    return found;
}

QString g_get_data(FlexGrid* grid, int row, const QString& caption) {
    if (!grid) {
        log_guard(QStringLiteral("func g_get_data no_invoer"));
        return QString();
    }
    // A row past the last one gets a message box, but a negative row quietly gives an empty
    // string. Row 0 returns the caption as it stands in the grid.
    if (row >= grid->Rows()) {
        platform::msgbox(QStringLiteral("row error in get_data"), platform::kMsgOkOnly);
        return QString();
    }
    if (row < 0) return QString();
    const int col = g_get_colnum(grid, caption);
    grid->setRedraw(false);
    const QString text = col < 0 ? QString() : grid->TextMatrix(row, col);
    redraw_on_when_allowed(grid);
    return text;
}

QString g_get_header(FlexGrid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("func g_get_header no_invoer"));
        return QString();
    }
    // The caption keeps any "^" or "v" that sort_with_arrow appended, so after a sort it reads,
    // for example, "Name^".
    return grid->TextMatrix(0, grid->Col());
}

int g_get_index(FlexGrid* grid, int row) {
    if (!grid) {
        log_guard(QStringLiteral("func g_get_index no_invoer"));
        return -1;
    }
    grid->setRedraw(false);
    const int col = exact_colnum(grid, QStringLiteral("index"));
    const QString text = col < 0 ? QString() : grid->TextMatrix(row, col);
    grid->setRedraw(true);
    // An empty cell or a missing "index" column gives -1, and any other text goes through val_int.
    // The row is not range-checked here.
    return text.isEmpty() ? -1 : platform::val_int(text);
}

int g_get_tindex(FlexGrid* grid, int row) {
    if (!grid) {
        log_guard(QStringLiteral("func g_get_tindex no_invoer"));
        return -1;
    }
    grid->setRedraw(false);
    const int col = exact_colnum(grid, QStringLiteral("tindex"));
    // Unlike g_get_index, an empty cell is passed to val_int instead of giving -1.
    const int value = col < 0 ? -1 : platform::val_int(grid->TextMatrix(row, col));
    grid->setRedraw(true);
    return value;
}

QString g_get_tmode(FlexGrid* grid, int row) {
    if (!grid) {
        log_guard(QStringLiteral("func g_get_tmode no_invoer"));
        return QString();
    }
    grid->setRedraw(false);
    const int col = exact_colnum(grid, QStringLiteral("System Type"));
    const QString text = col < 0 ? QString() : grid->TextMatrix(row, col);
    grid->setRedraw(true);
    return text;
}

// --- row labels and used rows -----------------------------------------------------

void g_first_gol(FlexGrid* grid, int start, int mode) {
    if (!grid) {
        log_guard(QStringLiteral("g_first_gol no_invoer"));
        return;
    }
    grid->setRedraw(false);
    // In the search view, only the visible rows get g_row_number_offset + r, and start and mode
    // are ignored.
    if (search_view_shown()) {
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->RowHeight(r) != 0)
                grid->setTextMatrix(r, 0, QString::number(g_row_number_offset + r));
    } else if (mode == 1) {
        // Every row gets a "group-slot" label with 30 slots per group, hidden rows included. For
        // example, row 32 (k = 31) reads "1-01".
        for (int k = 0; k <= grid->Rows() - 2; ++k)
            grid->setTextMatrix(k + 1, 0,
                                QStringLiteral("%1-%2").arg(k / 30).arg(k % 30, 2, 10, QChar('0')));
    } else {
        // Visible rows are numbered one after another from start, and zero-height rows keep their
        // labels. For example, with start 1 and row 2 hidden, rows 1 and 3 read 1 and 2.
        int label = start;
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->RowHeight(r) != 0) grid->setTextMatrix(r, 0, QString::number(label++));
    }
    grid->setRedraw(true);
}

int count_used_rows(FlexGrid* grid) {
    if (!grid) return 0;
    int used = 0;
    for (int r = 1; r < grid->Rows(); ++r)
        if (!grid->TextMatrix(r, 1).isEmpty()) ++used;
    return used;
}

bool grid_is_empty(FlexGrid* grid) {
    if (!grid) return true;
    for (int r = 1; r < grid->Rows(); ++r)
        if (!grid->TextMatrix(r, 1).isEmpty()) return false;
    return true;
}

bool grid_has_no_data(FlexGrid* grid) {
    // A null grid gives false here, while grid_is_empty gives true for it.
    if (!grid) return false;
    grid->setRedraw(false);
    const bool empty = grid_is_empty(grid);
    grid->setRedraw(true);
    return empty;
}

// --- clearing and copying ------------------------------------------------------------

void clear_grid(FlexGrid* grid) {
    if (!grid) {
        log_guard(kElinesGuard);
        return;
    }
    // A grid with no data cells is left as it is, current cell included.
    if (grid->Rows() <= 1 || grid->Cols() <= 1) return;
    grid->setRedraw(false);
    fill_range(grid, 1, 1, grid->Rows() - 1, grid->Cols() - 1, QString());
    // After the fill, the current cell goes back to row 1, column 1.
    grid->setRow(1);
    grid->setCol(1);
    grid->setRedraw(true);
}

void clear_first_column(FlexGrid* grid) {
    if (!grid) return;
    grid->setRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, 1, QString());
    grid->setRedraw(true);
}

void clear_current_column(FlexGrid* grid) {
    // The check is on g_current_grid, not on grid, so the message shows even when a grid is passed
    // in.
    if (!g_current_grid) {
        platform::msgbox(QStringLiteral("Please click on a grid first."), platform::kMsgOkOnly);
        return;
    }
    if (!grid) return;
    grid->setRedraw(false);
    const int col = grid->Col();
    for (int r = 1; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, col, QString());
    grid->setRedraw(true);
}

void copy_grid(FlexGrid* source, FlexGrid* target, int reset, int labels) {
    if (!source || !target) return;
    source->setRedraw(false);
    target->setRedraw(false);
    // reset 1 shrinks the target to one cell and clears it, so nothing of its earlier shape or
    // content survives the resize below.
    if (reset == 1) {
        target->setRows(1);
        target->setCols(1);
        target->Clear();
    }
    if (target->Cols() != source->Cols()) target->setCols(source->Cols());
    if (target->Rows() != source->Rows()) target->setRows(source->Rows());
    // Row 0 is never copied. Column 0, the row labels, is copied only when labels is 1.
    for (int c = labels == 1 ? 0 : 1; c < source->Cols(); ++c)
        for (int r = 1; r < source->Rows(); ++r)
            target->setTextMatrix(r, c, source->TextMatrix(r, c));
    source->setRedraw(true);
    target->setRedraw(true);
    // Both grids end up visible, even if they were hidden before.
    source->setVisible(true);
    target->setVisible(true);
}

void copy_row_block(FlexGrid* source, FlexGrid* target, int start, int count) {
    // A count or start of 0 does nothing. Source rows start+1 to start+count go to target rows 1
    // to count, so start 5 and count 3 copy rows 6, 7 and 8.
    if (!source || !target || count == 0 || start == 0) return;
    target->setRows(1);
    target->setRows(count + 1);
    // The target is already resized when this check fails, so it is left with count empty rows.
    if (source->Rows() < start) {
        platform::msgbox(QStringLiteral("start index not found"), platform::kMsgOkOnly);
        return;
    }
    // Cells missing in either grid read "" or are ignored by the grid.
    for (int i = 1; i <= count; ++i)
        for (int c = 0; c < source->Cols(); ++c)
            target->setTextMatrix(i, c, source->TextMatrix(start + i, c));
}

void append_grid(FlexGrid* target, FlexGrid* source) {
    if (!target || !source) return;
    platform::beep();
    // Differing column counts stop the merge, unless the target has at most one column.
    if (target->Cols() != source->Cols() && target->Cols() > 1) {
        platform::msgbox(QStringLiteral("Internal Merge error"), platform::kMsgOkOnly);
        return;
    }
    target->setRedraw(false);
    source->setRedraw(false);
    target->setVisible(false);
    source->setVisible(false);
    // Each source data row is appended at the end of the target, one row at a time. Column 0 and
    // the caption row are not copied.
    for (int r = 1; r < source->Rows(); ++r) {
        const int row = target->Rows();
        target->setRows(row + 1);
        for (int c = 1; c < source->Cols(); ++c)
            target->setTextMatrix(row, c, source->TextMatrix(r, c));
    }
    target->setRedraw(true);
    source->setRedraw(true);
    target->setVisible(true);
    source->setVisible(true);
}

void overlay_rows_by_label(FlexGrid* target, FlexGrid* source) {
    if (!target || !source || source->Rows() <= 1) return;
    // The target row whose column 0 equals the first source row's label receives the whole source
    // block, labels included. For example, source rows "2-05" and "2-06" matching target row 66 go
    // to rows 66 and 67.
    const QString label = source->TextMatrix(1, 0);
    int found = -1;
    for (int r = 1; r < target->Rows(); ++r) {
        if (target->TextMatrix(r, 0) == label) {
            found = r;
            break;
        }
    }
    if (found < 0) {
        platform::msgbox(QStringLiteral("not found"), platform::kMsgOkOnly);
        return;
    }
    for (int i = 1; i < source->Rows(); ++i)
        for (int c = 0; c < source->Cols(); ++c)
            target->setTextMatrix(found + i - 1, c, source->TextMatrix(i, c));
    // The source keeps only its caption row afterwards.
    source->setRows(1);
}

// --- colouring ------------------------------------------------------------------------

void recolor_rows(FlexGrid* grid, int renumber, int skip) {
    // A nonzero skip returns at once, without even switching redraw on. A grid with only the
    // caption row is just drawn and made visible, because begin_layout leaves the grids hidden and
    // without redraw.
    if (skip != 0 || !grid) return;
    if (grid->Rows() <= 1) {
        grid->setRedraw(true);
        grid->setVisible(true);
        return;
    }
    g_grid_recoloring = 1;
    const SavedSelection saved = save_selection(grid);
    grid->setFillStyle(1);
    grid->setRedraw(false);
    grid->setVisible(false);

    // In the dark theme the colours are copied from bankgrid(1). Without that grid, the rows keep
    // the colours they had.
    FlexGrid* theme = (g_dark_theme && g_grid_host) ? g_grid_host->bankgrid[1] : nullptr;
    const int alternate = frm_scrap.Picture4.BackColor;
    for (int i = 1; i < grid->Rows(); ++i) {
        // Columns 1 to Cols-1 of row i are selected, so with FillStyle 1 the cell colours cover
        // the whole data row and column 0 is left alone.
        select_range(grid, i, 1, i, grid->Cols() - 1);
        if (g_dark_theme) {
            if (theme) {
                grid->setBackColor(theme->BackColor());
                grid->setBackColorBkg(theme->BackColorBkg());
                grid->setBackColorFixed(theme->BackColorFixed());
                grid->setBackColorSel(theme->BackColorSel());
                grid->setCellBackColor(theme->CellBackColor());
                grid->setCellForeColor(theme->CellForeColor());
                grid->setForeColor(theme->ForeColor());
                grid->setForeColorFixed(theme->ForeColorFixed());
                grid->setGridColor(theme->GridColor());
                grid->setGridColorFixed(theme->GridColorFixed());
                grid->setGridLines(theme->GridLines());
                grid->setGridLinesFixed(theme->GridLinesFixed());
            }
        } else {
            grid->setGridColor(platform::rgb(192, 192, 192));
            grid->setGridColorFixed(platform::kBlack);
            grid->setForeColor(platform::kBlack);
            // Odd rows are white and even rows take frm_scrap's Picture4 BackColor. For example,
            // row 1 is white and row 2 takes the alternate colour.
            if (i % 2 == 1) {
                grid->setCellBackColor(platform::kWhite);
                grid->setCellForeColor(platform::kBlack);
                grid->setForeColorFixed(platform::kBlack);
            } else {
                grid->setCellBackColor(alternate);
                grid->setBackColorFixed(alternate);
                grid->setCellForeColor(platform::kBlack);
                grid->setForeColorFixed(platform::kBlack);
            }
        }
        // A nonzero renumber relabels each data row with its row number.
        if (renumber != 0) grid->setTextMatrix(i, 0, QString::number(i));
    }

    grid->setFillStyle(0);
    grid->setRedraw(true);
    grid->setVisible(true);
    restore_selection(grid, saved);
    g_grid_recoloring = 0;
}

void reset_cell_colours(FlexGrid* grid) {
    if (!grid) return;
    grid->setRedraw(false);
    const SavedSelection saved = save_selection(grid);
    // The caller's FillStyle is restored at the end. Every data cell takes the grid's own back and
    // fore colours, which undoes per-cell colouring.
    const int fill = grid->FillStyle();
    grid->setFillStyle(1);
    select_range(grid, 1, 1, grid->Rows() - 1, grid->Cols() - 1);
    grid->setCellBackColor(grid->BackColor());
    grid->setCellForeColor(grid->ForeColor());
    restore_selection(grid, saved);
    grid->setFillStyle(fill);
    grid->setRedraw(true);
    grid->Refresh();
}

void unbold_row_labels(FlexGrid* grid) {
    if (!grid || grid->Rows() <= 1) return;
    g_grid_recoloring = 1;
    const SavedSelection saved = save_selection(grid);
    grid->setFillStyle(1);
    grid->setRedraw(false);
    grid->setVisible(false);
    for (int r = 1; r < grid->Rows(); ++r) {
        // Each row's label cell in column 0 is selected by itself.
        select_range(grid, r, 0, r, 0);
        grid->setCellFontBold(false);
    }
    restore_selection(grid, saved);
    grid->setFillStyle(0);
    grid->setVisible(true);
    grid->setRedraw(true);
    g_grid_recoloring = 0;
}

void mark_row_red(FlexGrid* grid) {
    if (!grid) return;
    grid->setRedraw(false);
    const SavedSelection saved = save_selection(grid);
    const int fill = grid->FillStyle();
    grid->setFillStyle(1);
    // Columns 1 to Cols-1 of the current row are painted. The selection and FillStyle are then put
    // back.
    select_range(grid, grid->Row(), 1, grid->Row(), grid->Cols() - 1);
    grid->setCellBackColor(platform::rgb(255, 0, 0));
    grid->setCellForeColor(platform::rgb(255, 0, 0));
    grid->setRedraw(true);
    restore_selection(grid, saved);
    grid->setFillStyle(fill);
}

namespace {
// The current cell of convgrid(bank) moves to row and column and stays there. Note that the
// arguments come as column, then row.
void paint_bank_cell(int bank, int column, int row, int colour) {
    if (!g_grid_host) return;
    FlexGrid* grid = g_grid_host->convgrid[bank];
    if (!grid) return;
    grid->setRow(row);
    grid->setCol(column);
    grid->setCellBackColor(colour);
}
} // namespace

void mark_bank_cell(int bank, int column, int row) {
    paint_bank_cell(bank, column, row, platform::rgb(0, 255, 255));
}

void unmark_bank_cell(int bank, int column, int row) {
    paint_bank_cell(bank, column, row, platform::kWhite);
}

// --- sorting ----------------------------------------------------------------------------

namespace {
// Frequencies are numbers: a text sort would put 1300 before 145.5.
bool is_frequency_caption(const QString& caption) {
    // Case-insensitive, so "FREQUENCY" also counts.
    return caption.compare(QLatin1String("Frequency"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool is_text_sort_column(const QString& caption) {
    // The captions whose columns are not sorted as text. The check is case-sensitive, which is why
    // both "Hitcount" and "HitCount" are listed.
    static const QStringList numeric = {
        QStringLiteral("Unit ID"),
        QStringLiteral("Signal"),
        QStringLiteral("Hitcount"),
        QStringLiteral("Volume Offset"),
        QStringLiteral("LCN"),
        QStringLiteral("NumberTag"),
        QStringLiteral("Talkgroup"),
        QStringLiteral("CTCSS/DCS"),
        QStringLiteral("HitCount"),
        QStringLiteral("Delay Time"),
        QStringLiteral("Scan Lists"),
        QStringLiteral("Object-ID"),
        QStringLiteral("SQ Code"),
        QStringLiteral("Talkgroup ID"),
        QStringLiteral("Start Frequency"),
        QStringLiteral("Stop Frequency"),
    };
    // Any caption not in the list, the empty caption included, gives true.
    return !numeric.contains(caption, Qt::CaseSensitive);
}

void sort_by_column(FlexGrid* grid, int column, int key_column, int text_flag) {
    if (!grid) return;
    // The key column becomes current whether or not a sort happens. column is only checked to lie
    // among the data columns.
    grid->setCol(key_column);
    grid->setColSel(key_column);
    grid->setRedraw(false);
    if (column >= 1 && column <= grid->Cols() - 1) {
        const bool as_text =
            text_flag != 0 && !is_frequency_caption(grid->TextMatrix(0, key_column));
        // Each call flips g_sort_dir. For example, from "" the first call sets "^" and sort 3 or
        // 5, and the next sets "v" and 4 or 6. A "Frequency" key column is always sorted
        // numerically, even when text_flag is set.
        if (g_sort_dir != QLatin1String("^")) {
            g_sort_dir = QStringLiteral("^");
            grid->setSort(as_text ? 5 : 3);
        } else {
            g_sort_dir = QStringLiteral("v");
            grid->setSort(as_text ? 6 : 4);
        }
    }
    grid->setRedraw(true);
    // Recolouring is needed because the row stripes move with the sorted rows.
    recolor_rows(grid, 0, 0);
}

void sort_with_arrow(FlexGrid* grid, int column, int key_column, const std::vector<bool>& flags) {
    if (!grid) return;
    grid->setCol(key_column);
    for (int i = 1; i < grid->Cols(); ++i) {
        QString caption = grid->TextMatrix(0, i);
        const bool had_up = caption.endsWith(QLatin1Char('^'));
        // A trailing "^" or "v" is removed from every caption, and only the clicked column gets a
        // new arrow.
        if (had_up || caption.endsWith(QLatin1Char('v'))) caption.chop(1);
        if (i != column) {
            grid->setTextMatrix(0, i, caption);
            continue;
        }
        // A column whose caption ended in "^" now sorts descending with "v". Any other column
        // sorts ascending with "^".
        const bool descending = had_up;
        grid->setTextMatrix(0, i,
                            caption + (descending ? QStringLiteral("v") : QStringLiteral("^")));
        // With no flags the sort is 1 or 2. A true flag for the column gives 7 or 8, and anything
        // else gives 3 or 4.
        int setting;
        if (flags.empty())
            setting = descending ? 2 : 1;
        else if (i < static_cast<int>(flags.size()) && flags[static_cast<size_t>(i)])
            setting = descending ? 8 : 7;
        else
            setting = descending ? 4 : 3;
        grid->setSort(setting);
    }
    recolor_rows(grid, 0, 0);
}

int g_get_add_hidd(FlexGrid* grid, const QString& caption, int mode) {
    if (!grid) return -1;
    const int last = grid->Cols() - 1;
    // An earlier trailing "lastsort" column is always removed first, even when mode is invalid or
    // the caption is missing.
    if (last >= 1 &&
        grid->TextMatrix(0, last).compare(QLatin1String("lastsort"), Qt::CaseInsensitive) == 0)
        grid->setCols(last);
    if (mode < 0 || mode > 2) return -1;
    const int k = g_get_colnum(grid, caption);
    if (k < 1) return -1;

    // The new key column is appended at the end. It stays visible at 1000 wide in mode 0 and is
    // hidden in the other modes. The return value is its index, or -1.
    const int key = grid->Cols();
    grid->setCols(key + 1);
    grid->setTextMatrix(0, key, QStringLiteral("lastsort"));
    grid->setColWidth(key, mode == 0 ? 1000 : 0);
    grid->setRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString text = grid->TextMatrix(r, k);
        QString value;
        if (mode == 0) {
            // Mode 0 right-justifies the text to 21 characters, so a text sort puts shorter values
            // first. For example, "99" comes before "145".
            value = text.length() >= 21 ? text : text.rightJustified(21, QLatin1Char(' '));
        } else if (mode == 1) {
            // The second "-" field without one pair of enclosing quotes.
            QStringList parts = text.split(QLatin1Char('-'));
            // Mode 1, for example: `A-"12"-x` gives 12, and a text with no second field gives
            // "100".
            QString field = parts.size() > 1 ? parts[1] : QString();
            if (field.startsWith(QLatin1Char('"'))) field.remove(0, 1);
            if (field.endsWith(QLatin1Char('"'))) field.chop(1);
            value = field.isEmpty() ? QStringLiteral("100") : field;
        } else {
            // Mode 2 writes " " for an empty cell.
            value = text.isEmpty() ? QStringLiteral(" ") : text;
        }
        grid->setTextMatrix(r, key, value);
    }
    grid->setRedraw(true);
    return key;
}

int g_remove_hidd(FlexGrid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("func g_remove_hidd no_invoer"));
        return -1;
    }
    const int last = grid->Cols() - 1;
    if (last >= 1 &&
        grid->TextMatrix(0, last).compare(QLatin1String("lastsort"), Qt::CaseInsensitive) == 0)
        grid->setCols(last);
    // The result is always -1.
    return -1;
}

void hide_hidden_columns(FlexGrid* grid) {
    if (!grid) return;
    const QStringList captions = {QStringLiteral("hiddensort"), QStringLiteral("index"),
                                  QStringLiteral("tindex"), g_col_comments};
    for (const QString& caption : captions) {
        // For each caption, only the rightmost column with an exact match and a nonzero width is
        // hidden. With two visible "index" columns, one call hides only the right one.
        for (int c = grid->Cols() - 1; c >= 1; --c) {
            if (grid->TextMatrix(0, c) == caption && grid->ColWidth(c) != 0) {
                grid->setColWidth(c, 0);
                break;
            }
        }
    }
}

// --- column widths ----------------------------------------------------------------------

namespace {
bool valid_profile(int profile) {
    return profile >= 0 && profile < kWidthProfiles;
}

void apply_widths(FlexGrid* grid, int profile, const ColWidthTable& table) {
    if (!valid_profile(profile)) return;
    grid->setRedraw(false);
    // Columns from kWidthColumns on keep their widths.
    for (int c = 1; c < grid->Cols() && c < kWidthColumns; ++c)
        grid->setColWidth(c, table[static_cast<size_t>(c)][static_cast<size_t>(profile)]);
    grid->setRedraw(true);
}

void save_widths(FlexGrid* grid, int profile, ColWidthTable& table, bool hiddensort_rule) {
    if (!valid_profile(profile)) return;
    grid->setRedraw(false);
    for (int c = 1; c < grid->Cols() && c < kWidthColumns; ++c) {
        auto& entry = table[static_cast<size_t>(c)];
        // The width is clamped to the int16 range.
        const auto width = static_cast<std::int16_t>(qBound(-32768, grid->ColWidth(c), 32767));
        entry[static_cast<size_t>(profile)] = width;
        if (hiddensort_rule && grid->TextMatrix(0, c) == QLatin1String("hiddensort"))
            entry[static_cast<size_t>(profile)] = 0;
        // Profile 0 keeps the last nonzero width. Saving 1500 to profile 2 sets entries 2 and 0 to
        // 1500, while saving 0 sets entry 2 and leaves entry 0 alone. The "hiddensort" zeroing
        // does not touch entry 0.
        if (width != 0) entry[0] = width;
    }
    grid->setRedraw(true);
}
} // namespace

void apply_col_widths(FlexGrid* grid, int profile) {
    if (!grid) {
        log_guard(kElinesGuard);
        return;
    }
    apply_widths(grid, profile, g_conv_col_width);
}

void save_col_widths(FlexGrid* grid, int profile) {
    if (!grid) {
        log_guard(kElinesGuard);
        return;
    }
    // Only the g_conv_col_width routines apply the "hiddensort" rule; the table variants do not.
    save_widths(grid, profile, g_conv_col_width, true);
}

void apply_table_col_widths(FlexGrid* grid, int profile, ColWidthTable& table) {
    if (!grid) {
        log_guard(kElinesGuard);
        return;
    }
    apply_widths(grid, profile, table);
}

void save_table_col_widths(FlexGrid* grid, int profile, ColWidthTable& table) {
    if (!grid) {
        log_guard(kElinesGuard);
        return;
    }
    save_widths(grid, profile, table, false);
}

void autofit_columns(FlexGrid* grid, int first, int last) {
    if (!grid) return;
    // -1 stands for the first or the last data column.
    if (first == -1) first = 1;
    if (last == -1) last = grid->Cols() - 1;
    // The host window's font is measured when there is a host, not the grid's own font.
    const QFontMetrics metrics(g_grid_host ? g_grid_host->host_widget()->font() : grid->font());
    const int w_width = platform::px_to_twips(metrics.horizontalAdvance(QLatin1Char('W')));
    for (int c = first; c <= last && c < grid->Cols(); ++c) {
        // Columns with zero width stay hidden.
        if (grid->ColWidth(c) <= 0) continue;
        int widest = 0;
        for (int r = 0; r < grid->Rows(); ++r)
            widest = std::max(
                widest, platform::px_to_twips(metrics.horizontalAdvance(grid->TextMatrix(r, c))));
        // The caption row is measured too, and the width of one "W" is added as margin. For
        // example, 1200 twips of text with a 150-twip "W" gives 1350.
        grid->setColWidth(c, widest + w_width);
    }
}

} // namespace gridedit
