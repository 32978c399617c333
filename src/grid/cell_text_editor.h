#pragma once
// The keys of the in-place text box over a grid cell: every typed character
// is mirrored, normalised, into the cell; Tab and Enter commit, fill the new
// line's defaults and move on; Esc puts the cell's old text back; Up and Down
// commit and move one row.

#include "grid/key_verdict.h"

class FlexGrid;
class QLineEdit;
class GridHost;

// The kind of line whose defaults a commit from the text box fills
// (gridedit::NewLineKind; conventional channels here).
inline int g_new_line_kind = 0;

namespace textmodule {

// KeyPress of the text box editing `grid`'s current cell; `form` owns the
// editors. Nothing without a grid.
KeyVerdict cell_editor_key_press(QLineEdit* box, int key_ascii, FlexGrid* grid, GridHost* form);
// KeyDown of the same box. Every key but Esc marks the data modified.
void cell_editor_key_down(QLineEdit* box, int key_code, FlexGrid* grid, GridHost* form);

} // namespace textmodule
