/*
 * Finds rows whose values repeat, in one grid or across the window's bank grids, and either
 * reports each pair or blanks the later row. Most finders give scan_pairs a test for which rows
 * take part and a callback per pair. The callback decides whether the pair matches, then blanks
 * row j through clear_row or shows a box through report, whose Cancel ends the walk. Drawing stays
 * off during a walk, and report turns it on only while its box is up. Removers end with
 * cursor_home. find_dup_all_banks and find_dup_sl run their own loops, since they span several
 * grids or compare list fields.
 */
#include "grid/duplicate_finders.h"

#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/guard_log.h"
#include "grid/line_commands.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <QStringList>

namespace gridedit {

namespace {

// The diagnostic logged when a finder here gets a null grid.
const QString kDuplicateFindersGuard = QStringLiteral("g_r_elines no_invoer");

// Mode 0 test: the first text must read as a number above 0 and the other as the same number, so
// both end up above 0. Two texts that both read as 0, such as two words with no number, never
// match.
bool numbers_match(const QString& first, const QString& other) {
    const double v = platform::val(first);
    return v > 0 && platform::val(other) == v;
}

// Mode 1 test used by g_r_dupli and find_dup_sl: both texts go through trim_blanks first.
// remove_dupli and pair_finder compare their texts exactly instead.
bool trimmed_equal(const QString& a, const QString& b) {
    return algmeen::trim_blanks(a) == algmeen::trim_blanks(b);
}

// Shows one report box with the grid drawn; false when the user cancels.
bool report(FlexGrid* grid, const QString& text) {
    // Drawing is turned on so the grid behind the box shows its current state, then off again
    // because the caller's walk is still running. A null grid, as from find_dup_all_banks, skips
    // both steps.
    if (grid) grid->setRedraw(true);
    const int answer =
        platform::msgbox(text, platform::kMsgOkCancel | platform::kMsgInformation, QString());
    if (grid) grid->setRedraw(false);
    // Any answer other than Cancel lets the caller go on.
    return answer != platform::kAnswerCancel;
}

// Example: pair_text("Duplicate Found: ", 3, 7) gives "Duplicate Found: 3 and 7 / Data: ", and
// callers append the repeated value.
QString pair_text(const QString& head, int a, int b) {
    return head + QString::number(a) + QStringLiteral(" and ") + QString::number(b) +
           QStringLiteral(" / Data: ");
}

// Calls on_pair(i, j) for every pair of rows i < j that both pass row_ok;
// stops when on_pair answers false. Drawing is off meanwhile.
template <class RowOk, class OnPair> void scan_pairs(FlexGrid* grid, RowOk row_ok, OnPair on_pair) {
    // Row 0 is never visited, and j starts after i, so each pair is met once: rows 1 to 4 give
    // (1,2) (1,3) (1,4) (2,3) (2,4) (3,4). row_ok is asked afresh for each pair, so a row whose
    // tested cell has been emptied by then drops out of later pairs.
    grid->setRedraw(false);
    for (int i = 1; i < grid->Rows(); ++i) {
        if (!row_ok(i)) continue;
        for (int j = i + 1; j < grid->Rows(); ++j) {
            if (!row_ok(j)) continue;
            if (!on_pair(i, j)) {
                // Drawing is restored on this early exit as well, because the callers never
                // restore it themselves.
                grid->setRedraw(true);
                return;
            }
        }
    }
    grid->setRedraw(true);
}

void cursor_home(FlexGrid* grid) {
    // After a removal the cursor is put on row 1, column 1, the first cell every scan here treats
    // as data.
    grid->setFillStyle(0);
    grid->setRow(1);
    grid->setCol(1);
}

// The column of a caption, or the diagnostic line and -1.
int column_or_log(FlexGrid* grid, const QString& caption, const QString& missing) {
    // Any result of 0 or below counts as not found, so a caption that maps to column 0 is refused
    // just like a missing one.
    const int c = g_get_colnum(grid, caption);
    if (c <= 0) {
        log_guard(missing);
        return -1;
    }
    return c;
}

void pair_finder(FlexGrid* grid, const QString& caption_a, const QString& caption_b, int mode,
                 bool remove) {
    if (!grid) {
        log_guard(kDuplicateFindersGuard);
        return;
    }
    // Unlike the single-column finders, a missing caption here returns without a log line.
    const int a = g_get_colnum(grid, caption_a);
    const int b = g_get_colnum(grid, caption_b);
    if (a < 1 || b < 1) return;
    auto cell = [grid](int r, int c) { return grid->TextMatrix(r, c); };
    scan_pairs(
        grid, [&](int r) { return !cell(r, a).isEmpty(); },
        [&](int i, int j) {
            // Mode 0 needs column a to match as numbers (the first above 0) and column b to read
            // as equal numbers, so two b cells that both read as 0 still agree. Mode 1 needs both
            // columns identical as texts, with no trimming. Any other mode matches nothing.
            const bool match =
                mode == 0 ? numbers_match(cell(i, a), cell(j, a)) &&
                                platform::val(cell(i, b)) == platform::val(cell(j, b))
                          : mode == 1 && cell(i, a) == cell(j, a) && cell(i, b) == cell(j, b);
            if (!match) return true;
            // Removing blanks row j and carries on with no box, so in that case no pair is
            // reported.
            if (remove) {
                clear_row(grid, j);
                return true;
            }
            return report(grid, pair_text(QStringLiteral("Duplicate Object Found lines: "), i, j) +
                                    cell(i, a) + QStringLiteral(" / ") + cell(i, b));
        });
}

// The grid's sub-tone column, or 0 when the model or the grid has none.
int subtone_column(FlexGrid* grid) {
    if (!grid) {
        log_guard(kDuplicateFindersGuard);
        return 0;
    }
    // A model with no subtone caption means no subtone check at all. A caption the grid lacks
    // gives g_get_colnum's result, and callers refuse anything below 1.
    if (g_col_tone.isEmpty()) return 0;
    return g_get_colnum(grid, g_col_tone);
}

} // namespace

void g_r_dupli(FlexGrid* grid, const QString& caption, int mode) {
    if (!grid) {
        log_guard(kDuplicateFindersGuard);
        return;
    }
    const int c = column_or_log(grid, caption, QStringLiteral("g_r_dupli header not found"));
    if (c < 0) return;
    // Rows are shown as channel numbers: with a base of 1, rows 3 and 7 read "3 and 7"; with a
    // base of 0 they read "2 and 6".
    const int base = g_channel_number_base;
    scan_pairs(
        grid, [&](int r) { return !grid->TextMatrix(r, c).isEmpty(); },
        [&](int i, int j) {
            const QString v = grid->TextMatrix(i, c);
            const QString w = grid->TextMatrix(j, c);
            // Mode 1 trims before comparing, so " A" and "A" are reported here, though
            // remove_dupli, which compares exactly, would keep both rows.
            const bool match = mode == 0 ? numbers_match(v, w) : mode == 1 && trimmed_equal(v, w);
            if (!match) return true;
            return report(grid, pair_text(QStringLiteral("Duplicate Object Found lines: "),
                                          base + i - 1, base + j - 1) +
                                    v);
        });
}

void remove_dupli(FlexGrid* grid, const QString& caption, int mode) {
    if (!grid) {
        log_guard(kDuplicateFindersGuard);
        return;
    }
    const int c = column_or_log(grid, caption, QStringLiteral("g_r_dupli header not found"));
    if (c < 0) return;
    scan_pairs(
        grid, [&](int r) { return !grid->TextMatrix(r, c).isEmpty(); },
        [&](int i, int j) {
            const QString v = grid->TextMatrix(i, c);
            const QString w = grid->TextMatrix(j, c);
            // Every pair answers true, so no box appears and the whole grid is walked.
            if (mode == 0 ? numbers_match(v, w) : mode == 1 && v == w) clear_row(grid, j);
            return true;
        });
    cursor_home(grid);
}

void find_dupli_pair(FlexGrid* grid, const QString& caption_a, const QString& caption_b, int mode) {
    pair_finder(grid, caption_a, caption_b, mode, false);
}

void remove_dupli_pair(FlexGrid* grid, const QString& caption_a, const QString& caption_b,
                       int mode) {
    pair_finder(grid, caption_a, caption_b, mode, true);
}

void find_dup_subtone(FlexGrid* grid, int mode) {
    const int tone = subtone_column(grid);
    if (tone < 1) return;
    scan_pairs(
        grid, [&](int r) { return !grid->TextMatrix(r, 1).isEmpty(); },
        [&](int i, int j) {
            const QString key = grid->TextMatrix(i, 1);
            const QString sub = grid->TextMatrix(i, tone);
            // Column 1 texts must be identical, and the subtone cells identical, non-empty and not
            // the word "Search".
            const bool match = key == grid->TextMatrix(j, 1) && sub == grid->TextMatrix(j, tone) &&
                               !sub.isEmpty() && sub != QStringLiteral("Search");
            if (!match) return true;
            // Mode 1 blanks the later row; any other mode reports the pair by raw row numbers, not
            // channel numbers.
            if (mode == 1) {
                clear_row(grid, j);
                return true;
            }
            return report(grid, pair_text(QStringLiteral("Duplicate Channel Found: "), i, j) + key +
                                    QStringLiteral(" Sub: ") + sub);
        });
}

void remove_dup_subtone(FlexGrid* grid) {
    const int tone = subtone_column(grid);
    if (tone < 1) return;
    // Unlike find_dup_subtone in mode 1, column 1 is compared here as numbers, and a subtone of
    // "Search" is not excluded.
    scan_pairs(
        grid, [&](int r) { return !grid->TextMatrix(r, 1).isEmpty(); },
        [&](int i, int j) {
            const QString sub = grid->TextMatrix(i, tone);
            // Only a real number is a key: two texts that read as no number
            // (0) are not the same channel, and blanking one would lose it.
            if (numbers_match(grid->TextMatrix(i, 1), grid->TextMatrix(j, 1)) && !sub.isEmpty() &&
                sub == grid->TextMatrix(j, tone))
                clear_row(grid, j);
            return true;
        });
    cursor_home(grid);
}

void find_dup_all_banks(int mode, GridHost* window) {
    if (!window) return;
    // The wait cursor stays on for the whole search, including while report boxes are up, and is
    // removed only at the end.
    window->host_widget()->setCursor(Qt::WaitCursor);
    const int base = g_channel_number_base;
    const ControlArray<FlexGrid>& banks = window->convgrid;
    bool go_on = true;
    // Every pair of filled column-1 cells once, in bank and row order.
    for (int b1 = 0; go_on && b1 <= g_bank_grid_bound; ++b1) {
        FlexGrid* first = banks[b1];
        if (!first) continue;
        for (int r = 1; go_on && r < first->Rows(); ++r) {
            const QString v = first->TextMatrix(r, 1);
            if (v.isEmpty()) continue;
            for (int b2 = b1; go_on && b2 <= g_bank_grid_bound; ++b2) {
                FlexGrid* second = banks[b2];
                if (!second) continue;
                // Within one bank, s starts after r so each pair is met once. In later banks every
                // row from 1 takes part, for example bank 0 row 5 against bank 2 row 1.
                for (int s = b2 == b1 ? r + 1 : 1; go_on && s < second->Rows(); ++s) {
                    const QString w = second->TextMatrix(s, 1);
                    if (w.isEmpty()) continue;
                    // A mode other than 0 or 1 matches nothing, so the loops run through without
                    // any box.
                    if (mode == 0 ? !numbers_match(v, w) : !(mode == 1 && v == w)) continue;
                    // Each row is shown as base + row - 1 within its own bank, with no bank
                    // number. A Cancel clears go_on, which every one of the four loops tests.
                    go_on = report(nullptr, pair_text(QStringLiteral("Duplicate Found: "),
                                                      base + r - 1, base + s - 1) +
                                                v);
                }
            }
        }
    }
    window->host_widget()->unsetCursor();
}

void find_dup_sl(FlexGrid* grid, const QString& caption, int mode, int /*unused*/) {
    if (!grid) {
        log_guard(QStringLiteral("find_dup_sl no_invoer"));
        return;
    }
    // The caption's column must exist, but the values compared are those of column 1.
    if (column_or_log(grid, caption, QStringLiteral("g_find_dup_sl header not found!")) < 0) return;
    const int lists = g_get_colnum(grid, QStringLiteral("Scan Lists"));
    // Without a "Scan Lists" column nothing is searched and nothing is logged.
    if (lists < 1) return;
    grid->setRedraw(false);
    bool go_on = true;
    for (int i = 1; go_on && i < grid->Rows(); ++i) {
        const QString v = grid->TextMatrix(i, 1);
        const QString own_lists = grid->TextMatrix(i, lists);
        if (v.isEmpty() || own_lists.isEmpty()) continue;
        for (int j = i + 1; go_on && j < grid->Rows(); ++j) {
            const QString w = grid->TextMatrix(j, 1);
            if (w.isEmpty()) continue;
            if (mode == 0 ? !numbers_match(v, w) : !(mode == 1 && trimmed_equal(v, w))) continue;
            // Lists are split on '-': own lists "1-3-5" and other lists "3-5" share 3 and 5, which
            // gives two boxes. Empty parts, as from "1--3", are skipped.
            const QStringList other = grid->TextMatrix(j, lists).split(u'-');
            for (const QString& list : own_lists.split(u'-')) {
                if (list.isEmpty() || !other.contains(list)) continue;
                if (!report(grid,
                            pair_text(QStringLiteral("Duplicate Object Found lines: "), i, j) + v +
                                QStringLiteral(" sl:") + list))
                    go_on = false; // after this pair's lists
            }
        }
    }
    grid->setRedraw(true);
}

} // namespace gridedit
