// Moving the current cell after an edit. Rows of height 0 are the channels
// beyond a bank's size: the movers down never land on one, so that typing
// after Enter cannot go into a channel the user cannot see.

#include "grid/hot_keys.h"

#include "core/document_state.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/guard_log.h"
#include "platform/flex_grid.h"

namespace gridedit {
namespace {

// The first row below `row` with a height, or -1 when there is none.
int next_visible_row(const FlexGrid* grid, int row) {
    for (int r = row + 1; r < grid->Rows(); ++r)
        if (grid->RowHeight(r) != 0) return r;
    return -1;
}

void go_to(FlexGrid* grid, int row, int col) {
    if (row != grid->Row()) grid->setRow(row);
    if (col != grid->Col()) grid->setCol(col);
    grid->scrollTo(grid->model()->index(row, col));
}

} // namespace

void incr_celld(FlexGrid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("incr_celld no_invoer"));
        return;
    }
    if (g_growing_grids != 0 && grid->Row() >= grid->Rows() - 1) {
        grid->setRows(grid->Rows() + 1);
        go_to(grid, grid->Rows() - 1, grid->Col());
        recolor_rows(grid, 1, 0);
        return;
    }
    const int row = next_visible_row(grid, grid->Row());
    if (row < 0) return;
    go_to(grid, row, grid->Col());
    if (g_growing_grids != 0) recolor_rows(grid, 1, 0);
}

void move_cell_up(FlexGrid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("g_r_elines no_invoer"));
        return;
    }
    if (grid->Row() > 1) go_to(grid, grid->Row() - 1, grid->Col());
}

void next_cell() {
    FlexGrid* grid = g_current_grid;
    if (!grid) return;
    const int row = next_visible_row(grid, grid->Row());
    if (row < 0) return;
    go_to(grid, row, grid->Col() == grid->Cols() - 1 ? 1 : grid->Col());
}

void next_column() {
    FlexGrid* grid = g_current_grid;
    if (!grid || grid->Row() >= grid->Rows() - 1) return;
    for (int c = grid->Col() + 1; c < grid->Cols(); ++c) {
        if (grid->ColWidth(c) != 0) {
            go_to(grid, grid->Row(), c);
            return;
        }
    }
}

} // namespace gridedit
