#pragma once
// Commands that work down one column of a grid, or on the cells that match a
// text: replace and mark, fill empty alpha tags from the key columns, split a
// comments text over its row, clear lock-out marks, convert EDACS talkgroups,
// play the alert tone a cell names. Columns are found by caption, so a grid
// without a command's column is left as it is.
//
// A command that changes cells marks the document modified.

#include <QString>

class FlexGrid;

namespace gridedit {

// The back colour of a cell a search marked (blue and green full, red none).
inline constexpr int kSearchMarkColor = 0xFFFF00;

// Every occurrence of `find` (case counts) in the captioned column's data cells
// becomes `replacement`.
void replace_in_column(FlexGrid* grid, const QString& caption, const QString& find,
                       const QString& replacement);
// Marks the cells of the column whose trimmed text holds `text` (case ignored);
// an empty caption becomes "Frequency", in the caller's variable too. The
// current cell ends on the last match.
void find_in_column(FlexGrid* grid, QString& caption, const QString& text);
// The same over every cell of the grid, caption row and number column included.
void find_in_grid(FlexGrid* grid, const QString& text);
// A box "Result bbb / ccc / rrrr" for every matching cell of every bank grid.
void find_in_all_banks(const QString& text);

// Empty alpha tags from "Frequency", "Talkgroup", "Start/Stop Frequency" or
// "Unit ID" (a later source wins).
void g_copy_alpha(FlexGrid* grid);
// "UID:" put in front of / taken from the tags of the rows with a unit id.
void prefix_uid_tags(FlexGrid* grid);
void strip_uid_tags(FlexGrid* grid);
// Column 2 of the selected rows becomes column 1, "/" and column 2.
void prefix_first_column(FlexGrid* grid, int unused = 0);
// The comments text of a row holding `delimiter` spread over columns
// 1..Cols-2, one part each.
void split_comments(FlexGrid* grid, const QString& delimiter);

// Blanks the "LockOut" cell of the row.
void clear_row_lockout(FlexGrid* grid, int row);
// Blanks the whole "LockOut" (else "Skip") column.
void unlock_all(FlexGrid* grid);
// Blanks every line whose "LockOut" (else "Select") cell reads "ON".
void clear_lockout_rows(FlexGrid* grid);
// True when every used row is locked out ("LockOut" reads "ON"); True also
// without the column or without a used row.
bool count_locked_rows(FlexGrid* grid);

// Column 1's EDACS talkgroups from agency-fleet-subfleet text to decimal, and
// back.
void edacs_afs_to_decimal(FlexGrid* grid);
void edacs_decimal_to_afs(FlexGrid* grid);

// Plays the alert tone whose number the single selected cell holds.
void play_alert_tone(FlexGrid* grid);

} // namespace gridedit
