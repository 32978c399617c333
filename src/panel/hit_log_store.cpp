/*
 * Keeps the hit log as 1000 rows of 15 strings in a vector, with row 1 at index 0, and moves it to
 * and from text. A new hit goes in at the top through shift_down then set_line. A repeat hit is
 * found with find_hit and lifted with move_row_to_top. On the file side, cells are quoted for
 * loggrid.ini and written as CSV for the saved log, with an apostrophe guarding any cell a
 * spreadsheet would run. Reading loggrid.ini splits each line with split_ini_line and removes that
 * guard through from_spreadsheet_text.
 */
#include "panel/hit_log_store.h"

#include "grid/csv_export.h"
#include "platform/text_file.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

// The vector is sized once and every operation keeps exactly kRows rows, which row() indexes into
// directly, so r must be 1..kRows there.
HitLogStore::HitLogStore() : rows_(kRows) {}

QString HitLogStore::cell(int row, int col) const {
    if (row < 1 || row > kRows || col < 0 || col >= kCols) return QString();
    return rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(col)];
}

void HitLogStore::set_cell(int row, int col, const QString& text) {
    if (row < 1 || row > kRows || col < 0 || col >= kCols) return;
    rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(col)] = text;
}

void HitLogStore::clear() {
    for (Row& r : rows_)
        r.fill(QString());
}

void HitLogStore::shift_down() {
    // Pop then insert keeps the size at kRows, and the newcomer is all empty strings.
    rows_.pop_back();
    rows_.insert(rows_.begin(), Row{});
}

void HitLogStore::set_line(int row, const QString& line) {
    if (row < 1 || row > kRows) return;
    // Missing fields become empty through value(k), so "Log,146.5" fills cells 0 and 1 and clears
    // cells 2 to 14.
    const QStringList fields = line.split(QLatin1Char(','));
    Row& r = rows_[static_cast<size_t>(row - 1)];
    for (int k = 0; k < kCols; ++k)
        r[static_cast<size_t>(k)] = fields.value(k);
}

int HitLogStore::find_hit(const QString& frequency, const QString& status) const {
    for (int r = 1; r <= kRows; ++r) {
        const Row& row = rows_[static_cast<size_t>(r - 1)];
        // Scanning from row 1 returns the newest matching Log row. Sub-rows with the same
        // frequency are passed over by the type check.
        if (row[1] == frequency && row[12] == status && row[0] == QLatin1String("Log")) return r;
    }
    return 0;
}

void HitLogStore::move_row_to_top(int r) {
    // Row 1 is already on top, so r of 1 or out of range does nothing.
    if (r <= 1 || r > kRows) return;
    Row moving = std::move(rows_[static_cast<size_t>(r - 1)]);
    rows_.erase(rows_.begin() + (r - 1));
    rows_.insert(rows_.begin(), std::move(moving));
}

void HitLogStore::reorder(const std::vector<Row>& rows_in_order) {
    // Fewer rows than kRows are padded with empty rows and extra ones are ignored, so the size
    // never changes.
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i] = i < rows_in_order.size() ? rows_in_order[i] : Row{};
}

namespace hit_log_files {

namespace {

// No log cell comes near this; a longer line is a damaged file.
constexpr qint64 kMaxLineBytes = 64 * 1024;

// The cells of one line: quoted cells run to their closing quote, unquoted
// ones to the next comma; blanks around a cell are dropped.
QStringList split_ini_line(const QString& line) {
    QStringList cells;
    const qsizetype n = line.size();
    qsizetype i = 0;
    // Each pass takes one cell and stops after the last one. An empty line still yields one empty
    // cell, and "a," yields two.
    while (true) {
        while (i < n && line[i] == QLatin1Char(' '))
            ++i;
        QString cell;
        // Example: ` "x,y" z, w` gives "x,y" then "w". Text between a closing quote and the next
        // comma is dropped, and the quoted cell keeps its inner blanks.
        if (i < n && line[i] == QLatin1Char('"')) {
            const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? n : close;
            cell = line.mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            i = comma < 0 ? n : comma;
        } else {
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            const qsizetype end = comma < 0 ? n : comma;
            // Unquoted cells are trimmed on both sides.
            cell = line.mid(i, end - i).trimmed();
            i = end;
        }
        cells << cell;
        if (i >= n) break;
        ++i; // the comma
    }
    return cells;
}

void take_line(const QString& line, int row, HitLogStore& store) {
    const QStringList cells = split_ini_line(line);
    // Cells past column 14 are dropped, and a line with fewer cells leaves that row's later cells
    // as they were.
    for (int c = 0; c < HitLogStore::kCols && c < cells.size(); ++c)
        store.set_cell(row, c, from_spreadsheet_text(cells[c]));
}

bool starts_a_formula(QChar c) {
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           c == QLatin1Char('@') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

bool is_plain_number(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return number.match(text).hasMatch();
}

bool is_dashes(const QString& text) {
    return !text.isEmpty() && text.count(QLatin1Char('-')) == text.size();
}

// True when a spreadsheet could take the cell, after any leading
// apostrophes, for a formula.
bool needs_guard(const QString& cell) {
    qsizetype i = 0;
    while (i < cell.size() && cell[i] == QLatin1Char('\''))
        ++i;
    if (i >= cell.size() || !starts_a_formula(cell[i])) return false;
    // Leading apostrophes always mean a guard, so a cell stored with an apostrophe keeps it on
    // reading back. Without them, "-5", "+.5" and "---" pass unguarded, while "=A1", "-x" and "+"
    // are guarded.
    return i > 0 || !(is_plain_number(cell) || is_dashes(cell));
}

QByteArray without_line_end(QByteArray bytes) {
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return bytes;
}

void read_rows(QIODevice& in, HitLogStore& store) {
    int row = 1;
    while (row <= HitLogStore::kRows && !in.atEnd()) {
        const QByteArray bytes = in.readLine(kMaxLineBytes);
        if (bytes.isEmpty()) break;
        // Only the first piece of an overlong line is kept. Reading on to the next newline makes
        // the next row start on a real line. A last line without a newline also arrives here, but
        // the device is already at its end.
        if (!bytes.endsWith('\n')) {
            // Skip the rest of an overlong line.
            while (!in.atEnd()) {
                const QByteArray rest = in.readLine(kMaxLineBytes);
                if (rest.isEmpty() || rest.endsWith('\n')) break;
            }
        }
        // Trailing CR and LF are stripped so they do not end up in the last cell. The row advances
        // for every line read, blank lines included.
        take_line(platform::from_ansi(without_line_end(bytes)), row++, store);
    }
}

} // namespace

QString spreadsheet_text(const QString& cell) {
    // Example: "=A1" gives "'=A1", and "'=A1" gives "''=A1".
    return needs_guard(cell) ? QLatin1Char('\'') + cell : cell;
}

QString from_spreadsheet_text(const QString& text) {
    // Strips exactly one apostrophe, and only when the rest would itself need a guard. So "''=A1"
    // gives "'=A1" and "'=A1" gives "=A1", while "'abc" stays as it is.
    if (text.startsWith(QLatin1Char('\'')) && needs_guard(text.mid(1))) return text.mid(1);
    return text;
}

QString csv_field(const QString& cell) {
    return gridedit::csv_cell(spreadsheet_text(cell));
}

QString csv_line(const QString& line) {
    // Splits on every comma, so the cells must hold none; the producer's lines already have theirs
    // turned into ";".
    QStringList fields = line.split(QLatin1Char(','));
    for (QString& f : fields)
        f = csv_field(f);
    return fields.join(QLatin1Char(','));
}

QStringList loggrid_ini_lines(const HitLogStore& store) {
    QStringList lines;
    lines.reserve(HitLogStore::kRows);
    for (int r = 1; r <= HitLogStore::kRows; ++r) {
        QStringList cells;
        for (const QString& text : store.row(r)) {
            QString cell = spreadsheet_text(text);
            // Without this, an inner quote would end the cell early, since split_ini_line closes a
            // quoted cell at its next quote.
            cell.replace(QLatin1Char('"'), QLatin1Char('\''));
            cells << QLatin1Char('"') + cell + QLatin1Char('"');
        }
        lines << cells.join(QLatin1Char(','));
    }
    return lines;
}

bool read_loggrid_ini(const QString& path, HitLogStore& store) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    read_rows(file, store);
    // True once the file opens, even when it is empty and nothing was loaded.
    return true;
}

void read_loggrid_text(const QByteArray& bytes, HitLogStore& store) {
    QBuffer buffer;
    buffer.setData(bytes);
    // A QBuffer lets the bytes take the same read_rows path as a file.
    buffer.open(QIODevice::ReadOnly);
    read_rows(buffer, store);
}

QStringList saved_log_lines(const HitLogStore& store) {
    QStringList lines;
    lines.reserve(HitLogStore::kRows + 1);
    lines << QStringLiteral("TYPE,FREQUENCY,TAG,SIGNAL,MODE,STEP,IF,,,,,HITCOUNT,STATUS,TIME,DATE");
    for (int r = 1; r <= HitLogStore::kRows; ++r) {
        QString line;
        for (const QString& cell : store.row(r))
            line += csv_field(cell) + QLatin1Char(',');
        lines << line;
    }
    return lines;
}

} // namespace hit_log_files
