#pragma once
// CSV export of one grid: one line per grid row with the bank number and the
// channel index in front, every cell between double quotes, "-" written as
// "_" in the data lines. Windows-1252 text with CR LF line ends. The format
// has no escaping: a cell is written as it stands between its quotes.
//
// The file is written whole into a temporary file that then replaces it, so
// a failure never leaves a file cut short where the user's file was.

#include <QString>

class FlexGrid;

namespace gridedit {

// Writes columns 1..Cols-`n_left_out` of every row 1..Rows-1. `append` 1 adds
// to the file (made when missing) without a header; 0 creates or overwrites
// it with the header "Bank,Channel" and the captions; any other value
// overwrites it without a header. A path of "*.csv" (nothing chosen) writes
// nothing. Returns false when the file could not be written (the reason has
// been shown), so that a caller writing several grids stops after one message.
bool export_csv(FlexGrid* grid, const QString& path, int n_left_out, int append, int bank);

// The older form: a dated first line, a header without "Bank,Channel", and a
// blank line before each row; no "-" replacement.
void export_csv_dated(FlexGrid* grid, const QString& path, int n_left_out, int append);

} // namespace gridedit
