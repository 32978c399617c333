#pragma once
// mod_print: the page writers of printing. Each page is fixed-pitch text in
// character columns on the program's printer: a header (product, version,
// date; the bank, its name and the data file), a caption line with a rule
// under it, the grid's rows with a blank line after every tenth, and a small
// copyright line at the foot. Nothing is sorted or skipped: empty rows and
// disabled banks print too.
//
// A writer that fails says so in a message box and returns; the caller goes
// on with its next page.

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class FlexGrid;
class QLabel;

namespace mod_print {

// The date the headers show; tests set a fixed one (null: today).
inline std::function<QDate()> g_print_clock;

// The header's first line: "Velkora ", the version, " - " and the date in
// the system's short form.
QString header_line();

// The character columns of a bank page's cells 0..8 for a caption grid (row
// 0 its captions) and an alpha-tag width; 400 for a column the grid lacks.
// With `rows` (a bank grid) and its rows first..last, a column from Mode on
// is as wide as its widest value when that is wider than its caption, so
// that a value never runs into the next column.
std::array<int, 9> bank_columns(FlexGrid* captions, int tag_width, FlexGrid* rows = nullptr,
                                int first = 1, int last = 0);
// The same for the search-range page.
std::array<int, 9> search_columns(FlexGrid* captions);

// One conventional bank: bank index, rows (0: from row 1; a last row of 0 or
// less: to the grid's last), extra mode (0 the bank's grid, -1 only the extra
// grid, else both), the system of the system-organised layout, the extra
// grid (may be null) and whether the captions come from the talkgroup grids.
// Ends each page; never ends the document.
void print_bank_page(int bank, int first_row, int last_row, int extra_mode, int system,
                     FlexGrid* extra_grid, int trunk_captions);
// One page of a bank's talkgroup grid, rows first to last (first 0: 1).
void print_trunk_page(int bank, int first_row, int last_row, int extra_mode, int system);
// The search-range grid, rows first to last (0: 1 and the channels per bank);
// ends the document.
void print_search_page(int first_row, int last_row);
// The first ten bank names on a sticker, framed at 6 points; ends the
// document.
void print_bankname_sticker(int font_size);

// A list of key, name and note records, two columns a page.
struct PrintListEntry {
    QString key;
    QString name;
    QString note;
};
inline std::vector<PrintListEntry> g_print_list;
void print_list_pages();

// Draws a grid's cells, with their lines, into a picture box of a page's
// size (11520 x 15120 twips) at the top left of its window, and shows it.
void draw_grid_preview(QLabel* picture, FlexGrid* grid);

} // namespace mod_print
