#pragma once
// Selection and clipboard of the grids: select all or whole lines, copy, cut,
// delete and paste. The clipboard carries plain text: TAB between the cells
// of a row, CR LF between rows, no quoting.

class FlexGrid;

// Row breaks in the clipboard text of the last paste: its CR characters, less
// one when the text ends with CR LF (a text of n lines has n - 1).
inline int g_paste_rows = 0;

namespace gridedit {

// Rows 1..Rows-1 and columns 1..Cols-1, current cell (1, 1).
void select_all(FlexGrid* grid);
// The selection's rows stay; its columns become 1..Cols-1.
void select_whole_lines(FlexGrid* grid);
// The one cell (1, 1).
void select_first_cell(FlexGrid* grid);

// The selected cells onto the clipboard (a single empty cell leaves the
// clipboard as it was).
void copy_selection(FlexGrid* grid);
// Copies, then empties the selected cells.
void cut_selection(FlexGrid* grid);
// Empties the selected cells, sparing hidden columns and the bookkeeping
// columns "index" and "tindex" (a one-column selection spares only those two).
void delete_selection(FlexGrid* grid);
// Writes the clipboard text into the grid from the current cell: one value
// fills the selected rows of the current column, one line of values fills
// each selected row, several lines make a block cut at the grid's edges;
// rows cut off at the bottom are counted in a message.
void paste_clipboard(FlexGrid* grid);
// Tells the user that `left_out` of the `rows` rows of a paste found no row
// of the grid to go to.
void say_rows_not_pasted(int left_out, int rows);
// Empties the selected cells.
void clear_selection(FlexGrid* grid);

// Set g_paste_rows, and g_grid_column_count to the TABs per line (the second
// uses the first).
void count_clipboard_lines();
void count_clipboard_tabs();

} // namespace gridedit
