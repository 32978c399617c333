#pragma once
// Where a user points on a grid: the middle of a cell in the grid's own
// coordinates, from the widths and heights the grid reports (for cells in
// view without scrolling).

#include "platform/flex_grid.h"
#include "platform/twips.h"

#include <QPoint>

namespace testing_support {

inline QPoint grid_cell_center(const FlexGrid& grid, int row, int column) {
    int x = 0, y = 0;
    for (int c = 0; c < column; ++c)
        x += platform::twips_to_px(grid.ColWidth(c));
    for (int r = 0; r < row; ++r)
        y += platform::twips_to_px(grid.RowHeight(r));
    x += platform::twips_to_px(grid.ColWidth(column)) / 2;
    y += platform::twips_to_px(grid.RowHeight(row)) / 2;
    return QPoint(x, y) + grid.contentsRect().topLeft();
}

} // namespace testing_support
