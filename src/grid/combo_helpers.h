#pragma once
// Helpers of combo boxes: the keys of the main window's in-place combos that
// edit a grid cell, type-ahead completion of the editable tone combo from its
// own list, and two small fillers.

#include <QStringList>

class FlexGrid;
class QAbstractButton;
class QComboBox;
class GridHost;

namespace combos {

// KeyDown of an in-place combo editing `grid`'s current cell: Tab and Enter
// write the combo's text into the cell, Esc puts back the text the cell had
// when it was entered; both close the editors of `window` and give the grid
// the focus. Every key but Esc marks the data modified. A list combo with no
// item chosen (the cell holds a value none of its items) commits nothing and
// marks nothing.
void grid_combo_keydown(QComboBox* combo, int key_code, FlexGrid* grid, GridHost* window);

// KeyPress of an editable combo: the typed character (upper-cased) goes in at
// the caret and the rest of the first item that begins with the text follows,
// selected, so the next character replaces it. A character no item continues
// changes nothing. Backspace removes the character before the caret and all
// after it. Control characters change nothing. Always 0: the combo gets no key.
int combo_type_ahead(QComboBox* combo, int key_ascii, int upper_case);

// Code 0 clears the button, 1 sets it; any other code leaves it.
void set_option_value(QAbstractButton* button, int code);

// Appends the items (the combo is not cleared); then, when `index` lies within
// the items' indexes, selects the combo's item at that position.
void fill_from_array(QComboBox* combo, int index, const QStringList& items);

} // namespace combos
