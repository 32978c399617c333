#pragma once
// Hot keys of the grids: a key pressed on a cell enters the value the column's
// caption associates with it, Space toggles "On"/"Off" cells, a few columns
// keep numbered memberships that digit and letter keys switch, and Ctrl+U /
// Ctrl+D shift the current line. The cursor movers move the current cell after
// an edit.

#include <QString>

class FlexGrid;

// Position (1..28) among the "Service Type" values of the value a hot key last
// gave such a cell; 0 before the first.
inline int g_service_type_index = 0;
// Key code of the letter last used in a "Service Type" cell; 0 again whenever a
// cell is entered, so that the same letter then starts a new search.
inline int g_last_hot_letter = 0;

namespace gridedit {

// KeyDown of every grid of the main window but F2. `shift` holds the bits
// 1 Shift, 2 Ctrl, 4 Alt. A value goes into every selected cell that can
// hold it; a key that changes a cell marks the document modified.
void handle_grid_key(FlexGrid* grid, int key_code, int shift);

// The value the caption's rules give for the key on a cell holding `cell`
// (the last rule that fires wins); empty `found` when no rule fires. The
// columns whose value depends on more than the cell (memberships, "Service
// Type", "Bank Group") are not answered here.
QString hot_key_value(const QString& caption, int key_code, const QString& cell, bool& found);

// One row down, passing over hidden rows; stays on the last visible row.
void incr_celld(FlexGrid* grid);
// One row up, never above row 1.
void move_cell_up(FlexGrid* grid);
// After Enter in the text box: one row down, and to column 1 from the last
// column; stays on the last row. Works on g_current_grid.
void next_cell();
// After Tab in the text box: one column right, passing over hidden columns;
// stays in the last column and on the last row. Works on g_current_grid.
void next_column();

} // namespace gridedit
