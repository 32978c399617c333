/*
 * Holds every cell, fixed row and column included, in one row-major vector of rows_ × cols_, plus
 * one alignment value per column. Qt's view asks it for counts, text, alignment and flags, while
 * FlexGrid reads and writes cells directly and paints them itself. Each change of shape is wrapped
 * in the matching begin/end insert or remove signals, and changes of content go through changed(),
 * which clamps a rectangle to the grid and emits one dataChanged for it.
 */
#include "platform/flex_grid_model.h"

#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <algorithm>

// The nine explicit values map straight to Qt flags. Any other value, the general one included,
// centres vertically and puts text that platform::is_numeric accepts on the right and anything
// else on the left.
Qt::Alignment FlexGridModel::qt_alignment(int flex_alignment, const QString& text) {
    switch (flex_alignment) {
    case flexAlignLeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case flexAlignCenterBottom:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop:
        return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter:
        return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom:
        return Qt::AlignRight | Qt::AlignBottom;
    default:
        return (platform::is_numeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

// The grid is the model's Qt parent and also the source of the fixed row and column counts used in
// flags.
FlexGridModel::FlexGridModel(FlexGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an index with a parent has no rows or columns.
    return parent.isValid() ? 0 : rows_;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

// What the view's own machinery (accessibility, tooltips) may ask; the cells
// themselves are drawn by FlexGrid.
QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    // Indexes outside the grid give an empty value.
    if (!index.isValid() || !contains(index.row(), index.column())) return {};
    const Cell& c = cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return c.text;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(qt_alignment(alignment(index.column()), c.text));
    default:
        return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Fixed cells are enabled but not selectable, so the view's own selection can never take in
    // the fixed row or column.
    if (index.row() < grid_->FixedRows() || index.column() < grid_->FixedCols())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Rows and columns come and go through insert/remove signals rather than a
// reset: a reset would make the view forget every column width.
void FlexGridModel::resize(int rows, int cols) {
    // The grid never shrinks below one row and one column. Columns change first, then rows, each
    // with reshape given the other dimension as it stands. Example: 3×2 to 5×4 inserts columns 2–3
    // over 3 rows, then rows 3–4 over 4 columns.
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    if (cols > cols_) {
        beginInsertColumns({}, cols_, cols - 1);
        reshape(rows_, cols);
        endInsertColumns();
    } else if (cols < cols_) {
        beginRemoveColumns({}, cols, cols_ - 1);
        reshape(rows_, cols);
        endRemoveColumns();
    }
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        reshape(rows, cols_);
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        reshape(rows, cols_);
        endRemoveRows();
    }
}

void FlexGridModel::reshape(int rows, int cols) {
    // With the column count unchanged the row-major layout still holds, so resizing the vector
    // adds or drops whole rows at the end.
    if (cols == cols_) {
        cells_.resize(size_t(rows) * cols);
    } else {
        std::vector<Cell> next(size_t(rows) * cols);
        // Otherwise the overlapping top-left block is moved into a new layout and any new cells
        // are empty. Alignments change only here, and new columns start as general.
        const int keep_rows = std::min(rows, rows_), keep_cols = std::min(cols, cols_);
        for (int r = 0; r < keep_rows; ++r)
            for (int c = 0; c < keep_cols; ++c)
                next[size_t(r) * cols + c] = std::move(cell(r, c));
        cells_ = std::move(next);
        align_.resize(size_t(cols), flexAlignGeneral);
    }
    rows_ = rows;
    cols_ = cols;
}

void FlexGridModel::insert_row(int at) {
    // An out-of-range position is clamped; at == rows_ appends a row.
    at = std::clamp(at, 0, rows_);
    beginInsertRows({}, at, at);
    // One row is cols_ consecutive empty cells at the row's start.
    cells_.insert(cells_.begin() + ptrdiff_t(at) * cols_, size_t(cols_), Cell{});
    ++rows_;
    endInsertRows();
}

void FlexGridModel::remove_row(int row) {
    // Out-of-range rows are ignored, and the last remaining row is never removed.
    if (row < 0 || row >= rows_ || rows_ <= 1) return;
    beginRemoveRows({}, row, row);
    auto first = cells_.begin() + ptrdiff_t(row) * cols_;
    cells_.erase(first, first + cols_);
    --rows_;
    endRemoveRows();
}

void FlexGridModel::clear_cells() {
    for (Cell& c : cells_)
        c = Cell{};
    changed_all();
}

void FlexGridModel::permute_rows(int first, const std::vector<int>& order) {
    // Cells are moved into a buffer first, so no row is overwritten before it has been read. Each
    // index in order must lie in 0..order.size()-1 and appear once. Example: first 1 and order
    // {2,0,1} make row 1 the old row 3, row 2 the old row 1 and row 3 the old row 2.
    std::vector<Cell> moved(order.size() * size_t(cols_));
    for (size_t i = 0; i < order.size(); ++i)
        for (int c = 0; c < cols_; ++c)
            moved[i * cols_ + c] = std::move(cell(first + order[i], c));
    std::move(moved.begin(), moved.end(), cells_.begin() + ptrdiff_t(first) * cols_);
    if (!order.empty()) changed(first, 0, first + int(order.size()) - 1, cols_ - 1);
}

void FlexGridModel::changed(int top, int left, int bottom, int right) {
    // Clamped to the grid; a rectangle left empty emits nothing.
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, rows_ - 1);
    right = std::min(right, cols_ - 1);
    if (top > bottom || left > right) return;
    emit dataChanged(index(top, left), index(bottom, right));
}

void FlexGridModel::changed_all() {
    changed(0, 0, rows_ - 1, cols_ - 1);
}

void FlexGridModel::set_alignment(int col, int alignment) {
    // Columns outside the grid are ignored; the whole column is reported as changed, so every cell
    // in it repaints.
    if (col < 0 || col >= cols_) return;
    align_[size_t(col)] = alignment;
    changed(0, col, rows_ - 1, col);
}
