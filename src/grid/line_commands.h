#pragma once
// Line commands of the channel, talkgroup and list grids: a line is columns
// 1..Cols-1 of one row (column 0, the row numbers, never moves). They insert,
// remove, shift and blank lines, fill values down or as a series, gather the
// used lines at the top and move banks with data down over empty banks. A
// command that changes a grid's data marks the document modified.

class FlexGrid;
class GridHost;

namespace gridedit {

// Inserts RowSel - Row + 1 empty lines at the current row; the lines pushed
// off the end are lost, after a question when any of them is used.
void insert_line(FlexGrid* grid);
// Removes the current line (the rows below move up); 0 done, -1 refused.
// `form` lends its hidden work grid.
int g_remove_line(FlexGrid* grid, GridHost* form);
// Exchange the current line with the one above or below; the cursor follows.
void shift_line_up(FlexGrid* grid);
void shift_line_down(FlexGrid* grid);
// Blanks one line and leaves it selected.
void clear_row(FlexGrid* grid, int row);
// Blanks the selected rows' lines.
void clear_selected_lines(FlexGrid* grid);

// Each selected column gets the value of its first visible selected row in
// every visible selected row below.
void fill_down(FlexGrid* grid);
// A numbered series down one column: CH1 gives CH2, CH3 ...; 100 above 105
// gives 105, 110 ...
void fill_series(FlexGrid* grid);
// The tone table from the first cell's tone (or DCS code) on, down one column.
void fill_tone_series(FlexGrid* grid);

// Gathers the used lines at the top in their order and blanks the rest; mode
// 1 also shrinks the grid to them. `spare` is not used.
void g_r_elines(FlexGrid* grid, GridHost* form, int mode, int spare = 0);
// Moves the banks with data down over empty banks, with their names and
// enabled flags; the freed banks get default names and are enabled.
void remove_empty_banks();
// Blanks every line whose key cell ("Frequency", "Talkgroup", ...) is empty.
void cleanup_grid(FlexGrid* grid);

} // namespace gridedit
