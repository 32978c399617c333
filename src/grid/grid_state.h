#pragma once
// State of the grid engine shared by its routines and the main window.

#include <QString>

class FlexGrid;

// False while a bulk operation runs: the column lookup and the cell read
// then leave a grid's drawing off.
inline bool g_grid_redraw = true;
// 1 while the rows of a grid are restyled; enter-cell handling waits.
inline int g_grid_recoloring = 0;
// Direction of the last sort: "^" or "v" (empty before the first).
inline QString g_sort_dir;
// 1 once an in-place cell editor has handed the focus back to its grid (it
// closed by commit or cancel), 0 when a grid gets the focus; the main window's
// focus traps do nothing while it is 1.
inline int g_editor_focus_return = 0;
// -1 for family members whose grids grow as lines are added; 0 here.
inline int g_growing_grids = 0;
// The grid that last had the focus (null when none).
inline FlexGrid* g_current_grid = nullptr;
// The grids are drawn in the dark theme's colours.
inline bool g_dark_theme = false;
// The set bar above the grids is in use (every model of this product).
inline bool g_has_edit_bar = true;
