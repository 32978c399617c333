#pragma once
// Turning typed text into a cell's value: the text is normalised by the
// caption of the column it goes into (frequencies, offsets and steps through
// the core normalisers, tags cut to their width, numbers held within the
// column's limits) and written into the grid's current cell.

#include <QString>

class FlexGrid;

namespace gridedit {

// Writes the normalised `text` into the current cell (into every selected cell
// while the grid is in repeat fill mode) and marks the document modified. For
// the numeric captions the caller's text becomes the number written; the
// normalisers that clean their input leave the cleaned input there. A caption
// without a rule writes nothing and says "define table cgrid " with the
// caption. With `check_flag` 1 a tag equal to another row's column 2 brings a
// duplicate-name warning first (the value is written all the same).
void commit_cell_text(FlexGrid* grid, QString& text, int check_flag);

} // namespace gridedit
