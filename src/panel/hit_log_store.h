#pragma once
// The hit log's content: rows 1..1000 of 15 text cells, row 1 the newest, and
// its three file forms: "loggrid.ini" (every cell quoted), the saved log CSV
// (a header and every cell followed by a comma) and the appended log file
// (one line a hit).

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class HitLogStore {
public:
    static constexpr int kRows = 1000;
    static constexpr int kCols = 15;
    using Row = std::array<QString, kCols>;

    HitLogStore();

    // Cell (row 1..1000, column 0..14); "" outside.
    QString cell(int row, int col) const;
    void set_cell(int row, int col, const QString& text);
    const Row& row(int r) const { return rows_[static_cast<size_t>(r - 1)]; }

    // Empties every cell.
    void clear();
    // Rows 1..999 move one down (the old row 1000 is lost); row 1 is empty.
    void shift_down();
    // The line's comma-separated fields 0..14 become the row's cells (a
    // sixteenth field is dropped).
    void set_line(int row, const QString& line);
    // The first row whose frequency, status and type ("Log") match; 0 when
    // none.
    int find_hit(const QString& frequency, const QString& status) const;
    // Row r is set aside, rows r-1 .. 1 move one down, and it becomes row 1.
    void move_row_to_top(int r);
    // The rows in a new order (after a sort of the grid): rows_in_order[i]
    // becomes row i + 1.
    void reorder(const std::vector<Row>& rows_in_order);

private:
    std::vector<Row> rows_;
};

namespace hit_log_files {

// A cell as the log's files hold it, so that a spreadsheet opening them shows
// the text and runs nothing: a cell a spreadsheet would take for a formula
// ("=", "+", "-", "@", a tab or a carriage return first) gets a leading
// apostrophe. A number keeps its sign and stays a number, and a cell of
// dashes alone (the display's "no value") stays as it is. A cell whose
// leading apostrophes come before such a character gets one more, so that
// reading back gives every cell as it was.
QString spreadsheet_text(const QString& cell);
// The cell that spreadsheet_text gave `text` for.
QString from_spreadsheet_text(const QString& text);
// One field of the CSV files: spreadsheet_text, in quotes (inner quotes
// doubled) when it holds a comma, a quote or a line end.
QString csv_field(const QString& cell);
// A log line (comma-separated cells) as the appended log file takes it.
QString csv_line(const QString& line);

// The loggrid.ini lines: 1000 lines of 15 quoted cells (spreadsheet_text).
// A '"' inside a cell is written as "'" so that the quoting holds.
QStringList loggrid_ini_lines(const HitLogStore& store);
// Reads loggrid.ini into the store, row by row from row 1, as far as the file
// goes: a missing file loads nothing; a short file leaves the remaining rows
// as they were; a line longer than any log line holds is cut; an unclosed
// quote ends its cell at the line end. False when the file cannot be opened.
bool read_loggrid_ini(const QString& path, HitLogStore& store);
// The same over text already read (the fuzz target's way in).
void read_loggrid_text(const QByteArray& bytes, HitLogStore& store);

// "Save Log": the header and 1000 lines, every cell (csv_field) followed by a
// comma.
QStringList saved_log_lines(const HitLogStore& store);

} // namespace hit_log_files
