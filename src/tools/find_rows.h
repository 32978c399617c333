#pragma once
// What every finder of the Enhanced Find window shares: the row keys and
// their decoding, the bank range and labels, the grids by bank, and the
// listing of one result row.

#include <QString>

#include <optional>

class FlexGrid;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace find {

// "c00012-*003": kind, row (5 digits), mark, bank (3 digits).
QString row_key(QChar kind, int row, const QString& mark, int bank);

// The channel a key names: kind 'c' or 't', row from characters 2 to 6 and
// bank from characters 9 to 11 (1-based). Keys of another kind, too short or
// without numbers decode to nothing.
struct KeyTarget {
    QChar kind;
    int row = 0;
    int bank = 0;
};
std::optional<KeyTarget> decode_key(const QString& key);

// The grid a key names, when the bank and the row lie within the grids; null
// otherwise (a stale or malformed key is passed over).
FlexGrid* target_grid(const KeyTarget& target);

// The channel and talkgroup grids of a bank; null when the window has none.
FlexGrid* channel_grid(int bank);
FlexGrid* talkgroup_grid(int bank);
// The main window (for its pointer); null when there is none.
QWidget* main_window();

// First and last bank of a search: 0 to g_bank_grid_bound, or the current
// bank alone.
struct BankRange {
    int first = 0;
    int last = 0;
};
BankRange bank_range(int all_banks);

// `number`, " / " and the bank's name.
QString bank_label(int number, int bank);
// Row r of a talkgroup grid: (r - 1) \ n "-" (r - 1) mod n as two digits,
// n = g_talkgroups_per_bank; "" when there are no talkgroups per bank.
QString talkgroup_channel_label(int row);

// One result row: the texts of the columns "#", "Data:", "Subtone:", "Alpha
// Tag:", the bank (or system) column, the channel (or group) column, and the
// last column ("Key:").
struct ResultRow {
    QString key;
    QString text;
    QString data;
    QString subtone;
    QString tag;
    QString bank;
    QString channel;
    QString sort_key;
};
// Adds the row (unchecked). With a grid and row, the row remembers what the
// grid row held (frequency and alpha tag), so that Delete can tell whether it
// still holds the listed channel.
QTreeWidgetItem* add_result(QTreeWidget* list, const ResultRow& row, FlexGrid* grid = nullptr,
                            int grid_row = 0);
// True when the grid row holds what it held when the result row was listed
// (a row listed without a grid always does).
bool still_holds(const QTreeWidgetItem* item, FlexGrid* grid, int grid_row);

// The number the digits at the start of a text make; -1 when it begins with
// none (the system, group and item parts of tree keys).
int leading_number(const QString& text);

// Empties the result list and switches its sorting off.
void clear_results(QTreeWidget* list);

} // namespace find
