#pragma once
// CSV export of one grid: one line per grid row with the bank number and the
// channel index in front, every cell as it stands between double quotes, a
// double quote inside it doubled. Windows-1252 text with CR LF line ends.
// (Exports of older versions wrote every "-" of a data line as "_"; the CSV
// mapper reads those back.)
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
// blank line before each row.
void export_csv_dated(FlexGrid* grid, const QString& path, int n_left_out, int append);

// A CSV field of the text: between double quotes, each double quote inside
// doubled.
QString csv_quoted(const QString& text);
// The text as a CSV field that reads back as it is: quoted (as csv_quoted)
// when it holds a comma, a double quote, a CR or an LF, else as it stands.
QString csv_cell(const QString& text);

} // namespace gridedit
