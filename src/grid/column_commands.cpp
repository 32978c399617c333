/*
 * Grid commands that each find their column by caption through g_get_colnum and return early when
 * it is missing; data lives in rows and columns from 1, with captions in row 0. A command that
 * writes cells creates a DataChangeMark before its first write, and most wrap their loop in
 * setRedraw(false) and setRedraw(true) so the grid repaints once. Most commands log a guard name
 * and return on a null grid. The EDACS conversions, split_comments and play_alert_tone return
 * without logging.
 */
#include "grid/column_commands.h"

#include "core/document_state.h"
#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "core/pacing.h"
#include "core/trunking_ids.h"
#include "grid/edit_mark.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/guard_log.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <QStringList>
#include <cmath>

namespace gridedit {

namespace {

// Guard names handed to log_guard on a null grid: one for the search and lock-out commands, one
// for the alpha-tag commands.
const QString kColumnCommandsGuard = QStringLiteral("g_r_elines no_invoer");
const QString kAlphaGuard = QStringLiteral("g_copy_alpha no_invoer");

// An empty cell is never a hit, not even for an empty search text (which
// every text contains).
bool cell_matches(const QString& cell, const QString& text) {
    // Trimming first means a cell of blanks also counts as empty; the upper-casing of both texts
    // makes the match ignore case.
    const QString trimmed = algmeen::trim_blanks(cell);
    return !trimmed.isEmpty() && trimmed.toUpper().contains(text.toUpper());
}

bool reads_on(const QString& cell) {
    // Compared untrimmed, so "on" and "On" count but "ON " with a trailing blank does not.
    return cell.toUpper() == QStringLiteral("ON");
}

// Makes (row, col) the current cell with a single-cell selection.
void put_cursor(FlexGrid* grid, int row, int col) {
    grid->setFillStyle(0);
    grid->setRow(row);
    grid->setCol(col);
}

void mark_cell(FlexGrid* grid, int row, int col) {
    put_cursor(grid, row, col);
    // A mark stays until something else recolours the cell; a new search adds marks without
    // clearing older ones.
    grid->setCellBackColor(kSearchMarkColor);
}

// The first of the captions the grid has; -1 when none.
int first_column(FlexGrid* grid, std::initializer_list<const char*> captions) {
    for (const char* caption : captions) {
        // The captions are tried in the order given, so the first one the grid has wins.
        const int c = g_get_colnum(grid, QString::fromLatin1(caption));
        if (c > 0) return c;
    }
    return -1;
}

} // namespace

// --- replace and search --------------------------------------------------------

void replace_in_column(FlexGrid* grid, const QString& caption, const QString& find,
                       const QString& replacement) {
    if (!grid) {
        log_guard(kColumnCommandsGuard);
        return;
    }
    const int col = g_get_colnum(grid, caption);
    // An empty find text would insert the replacement between every character.
    if (col < 1 || find.isEmpty()) return;
    DataChangeMark mark(grid);
    grid->setRedraw(false);
    // Every data cell is written back, even one with no occurrence; row 0 keeps its caption.
    for (int r = 1; r < grid->Rows(); ++r) {
        QString cell = grid->TextMatrix(r, col);
        cell.replace(find, replacement, Qt::CaseSensitive);
        grid->setTextMatrix(r, col, cell);
    }
    grid->setRedraw(true);
}

void find_in_column(FlexGrid* grid, QString& caption, const QString& text) {
    if (!grid) {
        log_guard(kColumnCommandsGuard);
        return;
    }
    // The caption is taken by reference, so the default also reaches the caller.
    if (caption.isEmpty()) caption = QStringLiteral("Frequency");
    const int col = g_get_colnum(grid, caption);
    if (col < 1) return;
    grid->setRedraw(false);
    // Each hit moves the cursor through mark_cell, so hiding the grid avoids showing every step;
    // the last match stays current.
    grid->setVisible(false);
    for (int r = 1; r < grid->Rows(); ++r)
        if (cell_matches(grid->TextMatrix(r, col), text)) mark_cell(grid, r, col);
    grid->setVisible(true);
    grid->setRedraw(true);
    grid->Refresh();
}

void find_in_grid(FlexGrid* grid, const QString& text) {
    if (!grid) {
        log_guard(kColumnCommandsGuard);
        return;
    }
    // Unlike find_in_column, each hit is repainted at once rather than after the loop.
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c) {
            if (!cell_matches(grid->TextMatrix(r, c), text)) continue;
            mark_cell(grid, r, c);
            grid->setRedraw(true);
            grid->Refresh();
        }
}

void find_in_all_banks(const QString& text) {
    // An empty text would match every non-empty cell and open a box for each one.
    if (text.isEmpty() || !g_grid_host) return;
    // The bound is inclusive, so convgrid is read at indexes 0 through g_bank_count, skipping null
    // entries.
    for (int b = 0; b <= g_bank_count; ++b) {
        FlexGrid* grid = g_grid_host->convgrid[b];
        if (!grid) continue;
        // The search runs column by column; a hit in bank 2, column 5, row 17 shows "Result 002 /
        // 005 / 0017".
        for (int c = 1; c < grid->Cols(); ++c)
            for (int r = 1; r < grid->Rows(); ++r) {
                if (!cell_matches(grid->TextMatrix(r, c), text)) continue;
                platform::msgbox(QStringLiteral("Result %1 / %2 / %3")
                                     .arg(b, 3, 10, QLatin1Char('0'))
                                     .arg(c, 3, 10, QLatin1Char('0'))
                                     .arg(r, 4, 10, QLatin1Char('0')),
                                 platform::kMsgOkOnly);
            }
    }
}

// --- alpha tags -------------------------------------------------------------------

void g_copy_alpha(FlexGrid* grid) {
    if (!grid) {
        log_guard(kAlphaGuard);
        return;
    }
    const int tag = g_get_colnum(grid, g_col_alpha);
    if (tag < 1) return;
    const int freq = g_get_colnum(grid, QStringLiteral("Frequency"));
    const int talkgroup = g_get_colnum(grid, QStringLiteral("Talkgroup"));
    const int start = g_get_colnum(grid, QStringLiteral("Start Frequency"));
    const int stop = g_get_colnum(grid, QStringLiteral("Stop Frequency"));
    const int unit = g_get_colnum(grid, QStringLiteral("Unit ID"));
    // "Stop Frequency" is not required. Without it, cell gives an empty text and the tag ends in
    // "-".
    if (freq < 1 && talkgroup < 1 && start < 1 && unit < 1) {
        grid->setRedraw(true);
        return;
    }
    DataChangeMark mark(grid);
    grid->setRedraw(false);
    auto cell = [grid](int r, int c) { return c > 0 ? grid->TextMatrix(r, c) : QString(); };
    for (int r = 1; r < grid->Rows(); ++r) {
        // Only an empty tag is filled; a tag the user typed is kept.
        if (!grid->TextMatrix(r, tag).isEmpty()) continue;
        QString value;
        if (!cell(r, freq).isEmpty()) value = cell(r, freq) + QStringLiteral(" MHz");
        if (!cell(r, talkgroup).isEmpty()) value = QStringLiteral("ID:") + cell(r, talkgroup);
        // Both ends are cut to five characters: start "146.52500" and stop "147.00000" give
        // "146.5-147.0".
        if (!cell(r, start).isEmpty())
            value = cell(r, start).left(5) + u'-' + cell(r, stop).left(5);
        // Since later assignments overwrite earlier ones, a row with both a frequency and unit id
        // 1234 gets "UID:1234".
        if (!cell(r, unit).isEmpty()) value = QStringLiteral("UID:") + cell(r, unit);
        if (!value.isEmpty()) grid->setTextMatrix(r, tag, value);
    }
    grid->setRedraw(true);
}

namespace {

// Runs `change` on the tag of every row that has a unit id.
template <class F> void for_unit_tags(FlexGrid* grid, F change) {
    if (!grid) {
        log_guard(kAlphaGuard);
        return;
    }
    const int tag = g_get_colnum(grid, g_col_alpha);
    if (tag < 1) return;
    const int unit = g_get_colnum(grid, QStringLiteral("Unit ID"));
    if (unit < 1) {
        grid->setRedraw(true);
        return;
    }
    DataChangeMark mark(grid);
    grid->setRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r) {
        // A row without a unit id keeps its tag as it is.
        if (grid->TextMatrix(r, unit).isEmpty()) continue;
        QString text = grid->TextMatrix(r, tag);
        change(text);
        grid->setTextMatrix(r, tag, text);
    }
    grid->setRedraw(true);
}

const QString kUid = QStringLiteral("UID:");

} // namespace

void prefix_uid_tags(FlexGrid* grid) {
    for_unit_tags(grid, [](QString& text) {
        // The check stops a second run from giving "UID:UID:".
        if (!text.startsWith(kUid)) text.prepend(kUid);
    });
}

void strip_uid_tags(FlexGrid* grid) {
    for_unit_tags(grid, [](QString& text) {
        // Only one leading "UID:" is removed per run.
        if (text.startsWith(kUid)) text.remove(0, kUid.size());
    });
}

void prefix_first_column(FlexGrid* grid, int /*unused*/) {
    if (!grid) {
        log_guard(kColumnCommandsGuard);
        return;
    }
    DataChangeMark mark(grid);
    // The loop runs from the current row through the selection's end row.
    for (int r = grid->Row(); r <= grid->RowSel(); ++r) {
        const QString a = grid->TextMatrix(r, 1);
        const QString b = grid->TextMatrix(r, 2);
        // With column 1 "12" and column 2 "Tower" the cell becomes "12/Tower"; a second run sees
        // the "12/" prefix and leaves it.
        if (!b.startsWith(a + u'/')) grid->setTextMatrix(r, 2, a + u'/' + b);
    }
}

void split_comments(FlexGrid* grid, const QString& delimiter) {
    // Set before any check, so the redraw flag is raised even when nothing is split.
    g_grid_redraw = true;
    if (!grid) return;
    // Without a comments caption or a delimiter there is nothing to split.
    if (g_col_comments.isEmpty() || delimiter.isEmpty()) return;
    const int comments = g_get_colnum(grid, g_col_comments);
    if (comments < 1) return;
    DataChangeMark mark(grid);
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString text = grid->TextMatrix(r, comments);
        if (!text.contains(delimiter, Qt::CaseSensitive)) continue;
        // Empty parts are kept so each part keeps its position: "a;;b" with ";" puts "a", "" and
        // "b" in columns 1 to 3.
        const QStringList parts = text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
        // Parts beyond column Cols-2 are dropped. Columns past the last part keep their old text,
        // and the comments cell itself is overwritten when a part lands there.
        for (int k = 0; k < parts.size() && k < grid->Cols() - 2; ++k)
            grid->setTextMatrix(r, k + 1, parts[k]);
    }
    grid->Refresh();
}

// --- lock-out marks -------------------------------------------------------------------

void clear_row_lockout(FlexGrid* grid, int row) {
    if (!grid) {
        log_guard(kColumnCommandsGuard);
        return;
    }
    grid->setRedraw(false);
    const int col = g_get_colnum(grid, QStringLiteral("LockOut"));
    // The range check keeps the caption row and any row past the end untouched.
    if (col > 0 && row >= 1 && row < grid->Rows()) {
        DataChangeMark mark(grid);
        put_cursor(grid, row, col);
        // setText writes the current cell, which put_cursor has just made (row, col).
        grid->setText(QString());
    }
    grid->setRedraw(true);
}

void unlock_all(FlexGrid* grid) {
    if (!grid) {
        log_guard(kColumnCommandsGuard);
        return;
    }
    grid->setRedraw(false);
    const int col = first_column(grid, {"LockOut", "Skip"});
    if (col < 1) {
        grid->setRedraw(true);
        return;
    }
    {
        DataChangeMark mark(grid);
        // Without data rows there is no range to fill. Otherwise rows 1 to Rows-1 of the one
        // column are blanked together.
        if (grid->Rows() > 1) fill_range(grid, 1, col, grid->Rows() - 1, col, QString());
    }
    // The cursor returns to the first data cell.
    put_cursor(grid, 1, 1);
    grid->setRedraw(true);
}

void clear_lockout_rows(FlexGrid* grid) {
    if (!grid) {
        log_guard(kColumnCommandsGuard);
        return;
    }
    grid->setRedraw(false);
    const int col = first_column(grid, {"LockOut", "Select"});
    if (col > 0) {
        {
            DataChangeMark mark(grid);
            for (int r = 1; r < grid->Rows(); ++r) {
                if (!reads_on(grid->TextMatrix(r, col))) continue;
                // The whole line is blanked, lock-out cell included; the row itself stays in the
                // grid.
                for (int c = 1; c < grid->Cols(); ++c)
                    grid->setTextMatrix(r, c, QString());
            }
        }
        put_cursor(grid, 1, 1);
    }
    grid->setRedraw(true);
}

bool count_locked_rows(FlexGrid* grid) {
    if (!grid) {
        log_guard(kColumnCommandsGuard);
        return false;
    }
    const int col = g_get_colnum(grid, QStringLiteral("LockOut"));
    // Without a "LockOut" column the answer is true.
    if (col < 1) return true;
    int used = 0, locked = 0;
    for (int r = 1; r < grid->Rows(); ++r) {
        // A row counts as used only when column 1 holds text. With no used row, 0 equals 0 and the
        // result is true.
        if (grid->TextMatrix(r, 1).isEmpty()) continue;
        ++used;
        if (reads_on(grid->TextMatrix(r, col))) ++locked;
    }
    return used == locked;
}

// --- EDACS talkgroups -------------------------------------------------------------------

void edacs_afs_to_decimal(FlexGrid* grid) {
    if (!grid) return;
    DataChangeMark mark(grid);
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString text = grid->TextMatrix(r, 1);
        // Only text whose third character is "-" is treated as agency-fleet-subfleet and
        // converted.
        if (text.size() >= 3 && text[2] == u'-')
            grid->setTextMatrix(r, 1, trunk::afs_to_decimal(text));
    }
}

void edacs_decimal_to_afs(FlexGrid* grid) {
    if (!grid) return;
    DataChangeMark mark(grid);
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString text = grid->TextMatrix(r, 1);
        // Text with a "-" anywhere is taken as already converted.
        if (text.contains(u'-')) continue;
        const double value = platform::val(text);
        // Rounded to a 16-bit integer (halves to even); a value beyond that
        // range cannot be converted and keeps its text.
        const double rounded = std::nearbyint(value);
        // !(value > 0) also rejects zero, negatives and NaN. "2047.5" rounds to 2048 and converts,
        // while "32767.6" rounds to 32768 and is left as it is.
        if (!(value > 0) || rounded > 32767) continue;
        grid->setTextMatrix(r, 1, trunk::decimal_to_afs(static_cast<int>(rounded)));
    }
}

// --- alert tone ----------------------------------------------------------------------------

void play_alert_tone(FlexGrid* grid) {
    if (!grid) return;
    // With more than one cell selected, nothing plays.
    if (grid->Row() != grid->RowSel() || grid->Col() != grid->ColSel()) return;
    algmeen::play_alert_sound(QVariant(platform::val(grid->Text())));
}

} // namespace gridedit
