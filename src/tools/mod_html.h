#pragma once
// mod_html: the grid on view written as one static web page: the bank name
// as heading and title, the file name and date, and a table of the grid's
// columns 0 to 12 with a row per grid row. Every text taken from the data
// (cells, captions, bank name, path) is escaped, so no cell adds markup.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class FlexGrid;

namespace mod_html {

// The date the page shows; tests set a fixed one (null: today).
inline std::function<QDate()> g_html_clock;

// "<", ">", "&" and the double quote as character references.
QString escape(const QString& text);

// The page's lines for `grid`; on a channel grid (`channels`) column 1 holds
// frequencies, shown with "MHz". The heading is the bank name, or the given
// lines (the systems-organised layout's system and group).
QStringList page_lines(FlexGrid* grid, bool channels, const QString& bank_name, const QString& path,
                       const QDate& date, const QStringList& heading = {});

// Writes the grid on view (the talkgroup grid when one is current, else the
// channel grid) to `path`. No grid: "html export error, please select a grid
// first."; an empty path writes nothing; a path without "." or one that
// cannot be written says so.
void export_grid_html(const QString& path, int bank);

// A page with the head part only: the title, the generated-by note and the
// file name and date. Nothing in the program calls it; an empty path or one
// without "." writes nothing.
void write_header_page(const QString& path);

} // namespace mod_html
