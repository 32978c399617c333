/*
 * Line-level edits of the grids: inserting, removing, swapping, blanking and compacting rows, and
 * moving empty banks to the end of the bank list. Row 0 holds the captions, and every line copy
 * covers columns 1 and up only; a line counts as used only when column 1 has text. The compacting
 * routines collect the lines they keep into a WorkGrid, blank the grid, and write the kept lines
 * back into the top rows. The routines that change cells hold a DataChangeMark, and most of them
 * turn redraw off around their writes.
 */
#include "grid/line_commands.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/edit_mark.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/guard_log.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"

#include <QStringList>
#include <algorithm>
#include <memory>

namespace gridedit {

namespace {

const QString kLineCommandsGuard = QStringLiteral("g_r_elines no_invoer");

// Only column 1 decides, so a line with text only in later columns counts as empty and is dropped
// by g_r_elines.
bool row_used(const FlexGrid* grid, int row) {
    return !grid->TextMatrix(row, 1).isEmpty();
}

void copy_line(FlexGrid* grid, int from, int to) {
    for (int c = 1; c < grid->Cols(); ++c)
        grid->setTextMatrix(to, c, grid->TextMatrix(from, c));
}

void blank_line(FlexGrid* grid, int row) {
    for (int c = 1; c < grid->Cols(); ++c)
        grid->setTextMatrix(row, c, QString());
}

// The main window's hidden work grid, emptied and given the grid's columns
// and no data row. Without a main window a grid of its own stands in.
class WorkGrid {
public:
    // The form's tempgrid is borrowed when present; otherwise own_ holds a new grid for the
    // WorkGrid's lifetime. Setting the rows to 1 leaves only the caption row, and the columns are
    // matched to `like`.
    WorkGrid(GridHost* form, const FlexGrid* like) {
        grid_ = form ? form->tempgrid : nullptr;
        if (!grid_) {
            own_ = std::make_unique<FlexGrid>();
            grid_ = own_.get();
        }
        grid_->setRedraw(false);
        grid_->setRows(1);
        grid_->setCols(like->Cols());
        grid_->Clear();
    }
    // Appends the line of `row` of `source` as a new row.
    void add_line(const FlexGrid* source, int row) {
        // The new row's index equals the old row count.
        const int r = grid_->Rows();
        grid_->setRows(r + 1);
        for (int c = 1; c < source->Cols(); ++c)
            grid_->setTextMatrix(r, c, source->TextMatrix(row, c));
    }
    int lines() const { return grid_->Rows() - 1; }
    // Writes the kept lines back into rows 1, 2, ... of `target`.
    void write_back(FlexGrid* target) const {
        // The loop stops at the smaller row count, and target rows past the kept lines are left
        // untouched, so callers blank the target first.
        for (int i = 1; i < grid_->Rows() && i < target->Rows(); ++i)
            for (int c = 1; c < target->Cols(); ++c)
                target->setTextMatrix(i, c, grid_->TextMatrix(i, c));
    }

private:
    FlexGrid* grid_ = nullptr;
    std::unique_ptr<FlexGrid> own_;
};

void cursor_to_first_cell(FlexGrid* grid) {
    // With no data row only the column is set.
    if (grid->Rows() > 1)
        select_range(grid, 1, 1, 1, 1);
    else
        grid->setCol(1);
}

// The two lines are swapped cell by cell; callers must make sure the target row exists. For
// example, Row 3 with step -1 swaps rows 2 and 3 and selects row 2, column 1.
void shift_line(FlexGrid* grid, int step) {
    DataChangeMark mark(grid);
    const int row = grid->Row();
    const int target = row + step;
    grid->setRedraw(false);
    for (int c = 1; c < grid->Cols(); ++c) {
        const QString moving = grid->TextMatrix(row, c);
        grid->setTextMatrix(row, c, grid->TextMatrix(target, c));
        grid->setTextMatrix(target, c, moving);
    }
    select_range(grid, target, 1, target, 1);
    grid->setRedraw(true);
}

} // namespace

void insert_line(FlexGrid* grid) {
    if (!grid) {
        log_guard(kLineCommandsGuard);
        return;
    }
    if (!g_current_grid) return;
    const SavedSelection s = save_selection(grid);
    // An upward selection inserts nothing; the caption row is no line.
    if (s.row_sel < s.row || s.row < 1) return;
    // For example, Row 2 and RowSel 4 insert 3 lines.
    const int count = s.row_sel - s.row + 1;
    DataChangeMark mark(grid);
    grid->setRedraw(false);

    if (g_growing_grids) {
        grid->setRows(grid->Rows() + count);
    } else {
        // Every line pushed off the end is looked at, not only the last one:
        // inserting several lines drops as many lines from the bottom.
        bool loses_data = false;
        // Only the rows that would be pushed off are checked; for example, with 10 rows and count
        // 3, rows 7 to 9 are checked.
        for (int r = std::max(s.row, grid->Rows() - count); r < grid->Rows(); ++r)
            loses_data = loses_data || row_used(grid, r);
        if (loses_data) {
            // Redraw is switched on so the grid shows while the message box is open.
            grid->setRedraw(true);
            const int answer = platform::msgbox(
                QStringLiteral("Last line in this grid contains data: ") +
                    QStringLiteral("This data will be lost. ") + QStringLiteral("Continue?"),
                platform::kMsgYesNo + platform::kMsgCritical, QStringLiteral("Warning"));
            if (answer != platform::kAnswerYes) {
                restore_selection(grid, s);
                grid->setRedraw(true);
                return;
            }
            grid->setRedraw(false);
        }
    }

    // Lines are copied from the bottom up so that each source is read before it is overwritten;
    // with 10 rows, row 2 and count 3, row 9 takes row 6 and so on down to row 5, which takes row
    // 2.
    for (int r = grid->Rows() - 1; r >= s.row + count; --r)
        copy_line(grid, r - count, r);
    // The inserted rows are blanked, stopping at the last row.
    for (int r = s.row; r < s.row + count && r < grid->Rows(); ++r)
        blank_line(grid, r);
    restore_selection(grid, s);
    grid->setRedraw(true);
}

int g_remove_line(FlexGrid* grid, GridHost* form) {
    if (!grid) {
        log_guard(QStringLiteral("func g_remove_line no_invoer"));
        return -1;
    }
    const int removed = grid->Row();
    // Only a single data row may be removed, never the caption row; any other selection returns
    // -1.
    if (removed != grid->RowSel() || removed == 0) {
        platform::msgbox(QStringLiteral("Please select only one row."), platform::kMsgOkOnly);
        return -1;
    }
    DataChangeMark mark(grid);
    WorkGrid work(form, grid);
    // Empty lines are kept as well, so every line below the removed one moves up by exactly one.
    for (int r = 1; r < grid->Rows(); ++r)
        if (r != removed) work.add_line(grid, r);
    grid->setRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r)
        blank_line(grid, r);
    work.write_back(grid);
    cursor_to_first_cell(grid);
    grid->setRedraw(true);
    return 0;
}

void shift_line_up(FlexGrid* grid) {
    if (!grid) {
        log_guard(kLineCommandsGuard);
        return;
    }
    // A selection of several rows, or a row at 1 or above, only beeps.
    if (grid->RowSel() != grid->Row() || grid->Row() <= 1) {
        platform::beep();
        return;
    }
    shift_line(grid, -1);
}

void shift_line_down(FlexGrid* grid) {
    if (!grid) {
        log_guard(kLineCommandsGuard);
        return;
    }
    // A selection of several rows returns here without a beep, unlike shift_line_up.
    if (grid->RowSel() != grid->Row()) return;
    if (grid->Row() + 1 >= grid->Rows() || grid->Row() < 1) {
        platform::beep();
        return;
    }
    shift_line(grid, 1);
}

void clear_row(FlexGrid* grid, int row) {
    if (!grid) {
        log_guard(kLineCommandsGuard);
        return;
    }
    // At least one data column is needed; rows outside the data rows are ignored.
    if (row < 1 || row >= grid->Rows() || grid->Cols() < 2) return;
    DataChangeMark mark(grid);
    fill_range(grid, row, 1, row, grid->Cols() - 1, QString());
}

void clear_selected_lines(FlexGrid* grid) {
    if (!g_current_grid) {
        platform::msgbox(QStringLiteral("Please click on a grid first."), platform::kMsgOkOnly);
        return;
    }
    if (!grid) return;
    DataChangeMark mark(grid);
    const SavedSelection s = save_selection(grid);
    grid->setRedraw(false);
    // The top is clamped to 1 so the caption row is never blanked, and upward selections work as
    // well.
    const int top = std::max(std::min(s.row, s.row_sel), 1);
    const int bottom = std::max(s.row, s.row_sel);
    for (int r = top; r <= bottom; ++r)
        blank_line(grid, r);
    restore_selection(grid, s);
    grid->setRedraw(true);
}

void g_r_elines(FlexGrid* grid, GridHost* form, int mode, int /*spare*/) {
    if (!grid) {
        log_guard(kLineCommandsGuard);
        platform::msgbox(QStringLiteral("error1"), platform::kMsgOkOnly);
        return;
    }
    WorkGrid work(form, grid);
    if (grid->Rows() == 1) return;
    DataChangeMark mark(grid);
    grid->setRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r)
        if (row_used(grid, r)) work.add_line(grid, r);

    // With no used line, mode 1 reduces the grid to its caption row and one data row; otherwise no
    // cell is written.
    if (work.lines() == 0) {
        if (mode == 1) {
            grid->setRows(1);
            grid->setRows(2);
        }
        grid->setRedraw(true);
        return;
    }
    // Used lines end up in order at the top; for example, used rows 1, 3 and 6 become rows 1, 2
    // and 3, and the rest are blank.
    for (int r = 1; r < grid->Rows(); ++r)
        blank_line(grid, r);
    work.write_back(grid);
    select_range(grid, 1, 1, 1, 1);
    // Mode 1 also drops the now-blank rows at the bottom.
    if (mode == 1) grid->setRows(work.lines() + 1);
    if (grid->Rows() == 1) grid->setRows(2);
    grid->setRedraw(true);
}

void remove_empty_banks() {
    if (!g_grid_host) return;
    const ControlArray<FlexGrid>& banks = g_grid_host->convgrid;
    // The cap keeps j + 1 at or below kMaxBanks - 1.
    const int last = std::min(g_bank_count, kMaxBanks - 1);
    bool moved = false;
    // Each pass moves a non-empty bank at most one slot down, so `last` passes let every bank sink
    // past all empty ones; for example, with banks 0 and 1 empty and bank 2 full, bank 2 reaches
    // slot 0 after two passes.
    for (int pass = 0; pass < last; ++pass) {
        for (int j = 0; j < last; ++j) {
            FlexGrid* lower = banks[j];
            FlexGrid* upper = banks[j + 1];
            // Only an empty bank that sits below a non-empty one is filled.
            if (!lower || !upper || !grid_is_empty(lower) || grid_is_empty(upper)) continue;
            // The grid copy shows both grids; a bank that was not on view
            // stays out of view.
            const bool lower_hidden = lower->isHidden();
            const bool upper_hidden = upper->isHidden();
            // The upper bank's contents go into the empty lower bank, and the upper bank is
            // cleared below.
            copy_grid(upper, lower, 0, 0);
            if (lower->isHidden() != lower_hidden) lower->setVisible(!lower_hidden);
            if (upper->isHidden() != upper_hidden) upper->setVisible(!upper_hidden);
            // The bank's name, enabled state and category move with its grid.
            g_bank_names[j] = g_bank_names[j + 1];
            g_bank_enabled[j] = g_bank_enabled[j + 1];
            g_bank_category[j] = g_bank_category[j + 1];
            g_bank_category_id[j] = g_bank_category_id[j + 1];
            clear_grid(upper);
            // The freed slot gets the default settings; for example, with g_bank_label_base 1 and
            // j 0, slot 1 is named "Bank 2".
            g_bank_names[j + 1] =
                QStringLiteral("Bank ") + QString::number(g_bank_label_base + j + 1);
            g_bank_enabled[j + 1] = QStringLiteral("1");
            g_bank_category[j + 1].clear();
            g_bank_category_id[j + 1] = 0;
            moved = true;
        }
    }
    // The document is marked modified only when a bank moved.
    if (moved) g_doc_modified = 1;
    // The main window shows the names again in its tabs, menu and tree.
    if (g_grid_host->host_widget()->metaObject()->indexOfMethod("apply_bnames()") >= 0)
        QMetaObject::invokeMethod(g_grid_host->host_widget(), "apply_bnames", Qt::DirectConnection);
    // The beep sounds whether or not anything moved.
    platform::beep();
}

void cleanup_grid(FlexGrid* grid) {
    if (!grid) {
        log_guard(kLineCommandsGuard);
        return;
    }
    // A line that is empty in any column with one of these captions is blanked as a whole.
    static const QStringList kKeyCaptions = {QStringLiteral("Frequency"),
                                             QStringLiteral("Talkgroup ID"),
                                             QStringLiteral("Start Frequency"),
                                             QStringLiteral("SRVC"),
                                             QStringLiteral("Type"),
                                             QStringLiteral("Talkgroup"),
                                             QStringLiteral("Stop Frequency")};
    DataChangeMark mark(grid);
    grid->setRedraw(false);
    for (int c = 1; c < grid->Cols(); ++c) {
        if (!kKeyCaptions.contains(grid->TextMatrix(0, c))) continue;
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, c).isEmpty()) blank_line(grid, r);
    }
    cursor_to_first_cell(grid);
    grid->setRedraw(true);
}

} // namespace gridedit
