#pragma once
// The primitives every grid routine is built on: columns found by caption,
// cell reads, used rows, clearing and copying, row labels, row colouring,
// sorting and column widths.
//
// Every routine takes the grid as a pointer; one handed no grid changes
// nothing, logs its guard line where it has one and returns its neutral
// result.

#include "core/col_width_tables.h"

#include <QString>
#include <vector>

class FlexGrid;

namespace gridedit {

// --- lookups ------------------------------------------------------------------
// First column 1..Cols-1 whose caption equals `caption` ignoring case; -1.
int g_get_colnum(FlexGrid* grid, const QString& caption);
// Text of the cell in `row` under the captioned column; "" when absent.
QString g_get_data(FlexGrid* grid, int row, const QString& caption);
// Caption of the current column.
QString g_get_header(FlexGrid* grid);
// Record number under "index"; -1 when the column is absent or the cell empty.
int g_get_index(FlexGrid* grid, int row);
// Cell under "tindex" read as a number (empty reads 0); -1 when absent.
int g_get_tindex(FlexGrid* grid, int row);
// Cell under "System Type"; "" when absent.
QString g_get_tmode(FlexGrid* grid, int row);

// --- row labels and used rows -----------------------------------------------
void g_first_gol(FlexGrid* grid, int start, int mode);
int count_used_rows(FlexGrid* grid);
bool grid_is_empty(FlexGrid* grid);
bool grid_has_no_data(FlexGrid* grid);

// --- clearing and copying ---------------------------------------------------
void clear_grid(FlexGrid* grid);
void clear_first_column(FlexGrid* grid);
void clear_current_column(FlexGrid* grid);
void copy_grid(FlexGrid* source, FlexGrid* target, int reset, int labels);
void copy_row_block(FlexGrid* source, FlexGrid* target, int start, int count);
void append_grid(FlexGrid* target, FlexGrid* source);
void overlay_rows_by_label(FlexGrid* target, FlexGrid* source);

// --- colouring ----------------------------------------------------------------
void recolor_rows(FlexGrid* grid, int renumber, int skip);
void reset_cell_colours(FlexGrid* grid);
void unbold_row_labels(FlexGrid* grid);
void mark_row_red(FlexGrid* grid);
void mark_bank_cell(int bank, int column, int row);
void unmark_bank_cell(int bank, int column, int row);

// --- sorting ------------------------------------------------------------------
bool is_text_sort_column(const QString& caption);
void sort_by_column(FlexGrid* grid, int column, int key_column, int text_flag);
void sort_with_arrow(FlexGrid* grid, int column, int key_column, const std::vector<bool>& flags);
int g_get_add_hidd(FlexGrid* grid, const QString& caption, int mode);
int g_remove_hidd(FlexGrid* grid);
void hide_hidden_columns(FlexGrid* grid);

// --- column widths --------------------------------------------------------------
// Bank grids: the table g_conv_col_width.
void apply_col_widths(FlexGrid* grid, int profile);
void save_col_widths(FlexGrid* grid, int profile);
// The same steps for another width table (no "hiddensort" rule).
void apply_table_col_widths(FlexGrid* grid, int profile, ColWidthTable& table);
void save_table_col_widths(FlexGrid* grid, int profile, ColWidthTable& table);
void autofit_columns(FlexGrid* grid, int first, int last);

// --- selection helpers used by the routines that fill or colour ranges --------
struct SavedSelection {
    int col = 0, row = 0, col_sel = 0, row_sel = 0;
};
SavedSelection save_selection(const FlexGrid* grid);
// Restores in the order Col, Row, ColSel, RowSel.
void restore_selection(FlexGrid* grid, const SavedSelection& s);
// Selects the rectangle (Row and Col first, then the corner).
void select_range(FlexGrid* grid, int row, int col, int row_sel, int col_sel);
// Writes `text` into every cell of the rectangle through repeat fill.
void fill_range(FlexGrid* grid, int row, int col, int row_sel, int col_sel, const QString& text);

} // namespace gridedit
