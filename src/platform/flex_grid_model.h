#pragma once
// The cell store behind FlexGrid: text and per-cell style for every cell,
// fixed row and column included, with Qt's model interface on top so the
// table view can draw it. Bulk changes go through reset/range signals so a
// whole-grid fill or sort costs one repaint, not one per cell.

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class FlexGrid;

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Cell {
        QString text;
        int back = -1; // -1: the grid's colour
        int fore = -1;
        bool bold = false;
    };

    explicit FlexGridModel(FlexGrid* grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int row, int col) const {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }
    const Cell& cell(int row, int col) const { return cells_[size_t(row) * cols_ + col]; }
    Cell& cell(int row, int col) { return cells_[size_t(row) * cols_ + col]; }

    void resize(int rows, int cols);
    void insert_row(int at);
    void remove_row(int row);
    void clear_cells(); // text and style
    // Reorders rows first..first+order.size()-1: row first+i takes the old row
    // first+order[i].
    void permute_rows(int first, const std::vector<int>& order);
    // Tells the view that the cells of the rectangle changed.
    void changed(int top, int left, int bottom, int right);
    void changed_all();

    // Qt alignment of text under a flexAlign* value; general puts numbers
    // right and anything else left.
    static Qt::Alignment qt_alignment(int flex_alignment, const QString& text);

    int alignment(int col) const { return col >= 0 && col < cols_ ? align_[size_t(col)] : 9; }
    void set_alignment(int col, int alignment);

private:
    void reshape(int rows, int cols);

    FlexGrid* grid_;
    int rows_ = 0, cols_ = 0;
    std::vector<Cell> cells_;
    std::vector<int> align_;
};
