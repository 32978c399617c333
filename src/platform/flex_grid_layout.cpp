// FlexGrid geometry: widths and heights in twips, cell positions in the
// grid's client area, and hit testing. Column 0 and row 0 are drawn by the
// headers, so their sizes are the headers' breadths.

#include "platform/flex_grid.h"

#include "platform/flex_grid_model.h"
#include "platform/flex_grid_parts.h"
#include "platform/twips.h"

#include <cstdlib>

using platform::px_to_twips;
using platform::twips_to_px;

namespace {

// Width, in twips, that setColWidth uses for a negative width.
constexpr int kFlexGridLayoutDefaultColTwips = 960;
constexpr int kResizeGrip = 3; // pixels either side of a column border

// Twips last set, while they still give the pixels now shown.
int read_twips(int stored, int px) {
    if (px <= 0) return 0;
    return twips_to_px(stored) == px ? stored : px_to_twips(px);
}

} // namespace

bool FlexGrid::col_hidden(int col) const {
    // Column 0 and row 0 are drawn by the headers, so their size and hidden state live in the
    // grid's own fields, not in the table view.
    return col == 0 ? col0_hidden_ : isColumnHidden(col);
}
bool FlexGrid::row_hidden(int row) const {
    return row == 0 ? row0_hidden_ : isRowHidden(row);
}

int FlexGrid::col_px(int col) const {
    if (col_hidden(col)) return 0;
    return col == 0 ? col0_px_ : columnWidth(col);
}

int FlexGrid::row_px(int row) const {
    if (row_hidden(row)) return 0;
    return row == 0 ? row0_px_ : rowHeight(row);
}

void FlexGrid::update_fixed_geometry() {
    // The headers' sizeHint reads row0_px_ and col0_px_, so the view's geometry is recomputed to
    // give them the new breadth.
    updateGeometries();
    repaint_all();
}

int FlexGrid::ColWidth(int col) const {
    // Columns outside the grid read as width 0.
    if (col < 0 || col >= model_->cols()) return 0;
    return read_twips(col_twips_[size_t(col)], col_px(col));
}

void FlexGrid::set_col_px(int col, int px) {
    if (col == 0) {
        // Setting a width also shows a hidden column.
        col0_hidden_ = false;
        col0_px_ = px;
        update_fixed_geometry();
    } else {
        setColumnHidden(col, false);
        setColumnWidth(col, px);
    }
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= model_->cols()) return;
    // Zero twips hide the column and are stored as 0, so ColWidth reads 0.
    if (twips < 0) twips = kFlexGridLayoutDefaultColTwips; // -1 asks for the default width
    col_twips_[size_t(col)] = twips;
    if (twips == 0) {
        if (col == 0) {
            col0_hidden_ = true;
            update_fixed_geometry();
        } else {
            setColumnHidden(col, true);
        }
        return;
    }
    // Any width too small to round to a pixel still gets one pixel.
    set_col_px(col, std::max(1, twips_to_px(twips)));
}

int FlexGrid::RowHeight(int row) const {
    if (row < 0 || row >= model_->rows()) return 0;
    return read_twips(row_twips_[size_t(row)], row_px(row));
}

void FlexGrid::setRowHeight(int row, int twips) {
    if (row < 0 || row >= model_->rows()) return;
    // A negative height asks for the grid's default row height, stored in twips.
    if (twips < 0) twips = px_to_twips(default_row_px_);
    row_twips_[size_t(row)] = twips;
    const int px = std::max(1, twips_to_px(twips));
    if (row == 0) {
        // For row 0 a zero height hides the row, while row0_px_ still gets at least one pixel.
        row0_hidden_ = twips == 0;
        row0_px_ = px;
        update_fixed_geometry();
    } else if (twips == 0) {
        setRowHidden(row, true);
    } else {
        setRowHidden(row, false);
        QTableView::setRowHeight(row, px);
    }
}

int FlexGrid::ColAlignment(int col) const {
    return model_->alignment(col);
}
void FlexGrid::setColAlignment(int col, int alignment) {
    model_->set_alignment(col, alignment);
}

int FlexGrid::TopRow() const {
    // The first row at the viewport's top; when there is none, or it is fixed, the first data row
    // is reported, or 0 if there are no data rows.
    const int r = rowAt(0);
    if (r >= FixedRows()) return r;
    return model_->rows() > FixedRows() ? FixedRows() : 0;
}

void FlexGrid::setTopRow(int row) {
    if (row < FixedRows() || row >= model_->rows()) return;
    // scrollTo needs a cell, so the first visible data column is used; with every data column
    // hidden nothing scrolls.
    for (int c = FixedCols(); c < model_->cols(); ++c)
        if (!isColumnHidden(c)) {
            scrollTo(model_->index(row, c), QAbstractItemView::PositionAtTop);
            return;
        }
}

int FlexGrid::MouseRow() const {
    return mouse_row_;
}
int FlexGrid::MouseCol() const {
    return mouse_col_;
}

int FlexGrid::client_col_x(int col) const {
    // Column 0 is at the left edge; any other column sits after column 0's breadth, at the view's
    // position for it, which goes negative once it has scrolled out of sight.
    return col == 0 ? 0 : col_px(0) + columnViewportPosition(col);
}

int FlexGrid::client_row_y(int row) const {
    return row == 0 ? 0 : row_px(0) + rowViewportPosition(row);
}

// Asking where the current cell is brings it into view first, so that an
// editor placed there lands on the cell.
void FlexGrid::show_current_cell() const {
    // Only a visible data cell is scrolled to. const_cast is needed because scrolling changes the
    // view from inside a const getter.
    if (!is_fixed(row_, col_) && model_->contains(row_, col_) && !isRowHidden(row_) &&
        !isColumnHidden(col_))
        const_cast<FlexGrid*>(this)->scrollTo(model_->index(row_, col_));
}

int FlexGrid::CellLeft() const {
    show_current_cell();
    return px_to_twips(client_col_x(col_));
}

int FlexGrid::CellTop() const {
    show_current_cell();
    return px_to_twips(client_row_y(row_));
}

int FlexGrid::CellWidth() const {
    return ColWidth(col_);
}
int FlexGrid::CellHeight() const {
    return RowHeight(row_);
}

// Example: column 0 is 40 px wide, so x=100 asks columnAt(60); past the last column columnAt gives
// -1.
int FlexGrid::hit_col(int x) const {
    if (x < 0) return -1;
    if (x < col_px(0)) return 0;
    return columnAt(x - col_px(0));
}

int FlexGrid::hit_row(int y) const {
    if (y < 0) return -1;
    if (y < row_px(0)) return 0;
    return rowAt(y - row_px(0));
}

// The column whose right border is under the point in the fixed row, or -1.
int FlexGrid::resize_border_at(QPoint client) const {
    if (client.y() < 0 || client.y() >= row_px(0)) return -1;
    // Only borders within kResizeGrip pixels count. On a tie the later column wins, e.g. x=100
    // with right edges at 98 and 102 picks the second.
    int best = -1, best_distance = kResizeGrip + 1;
    for (int c = 0; c < model_->cols(); ++c) {
        if (col_hidden(c)) continue;
        const int edge = client_col_x(c) + col_px(c);
        if (c > 0 && edge <= col_px(0)) continue; // scrolled away under the fixed column
        const int distance = std::abs(client.x() - edge);
        if (distance <= best_distance) {
            best = c;
            best_distance = distance;
        }
    }
    return best;
}

QPoint FlexGrid::client_pos(const QWidget* source, QPoint pos) const {
    // Maps a point on any child widget to the grid's client area, which starts at the contents
    // rectangle's top-left, inside the frame.
    return source->mapTo(this, pos) - contentsRect().topLeft();
}
