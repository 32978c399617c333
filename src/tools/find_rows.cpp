/*
 * Supplies the finders' shared pieces: the grids by bank from g_grid_host, the bank range of a
 * search, and the keys and texts of result rows. A key from row_key is read back by decode_key and
 * checked against the grids by target_grid before a row is acted on. add_result can store what a
 * grid row held, so still_holds can later tell whether that row has changed. clear_results turns
 * sorting off; the duplicate finders then add rows and sort on the last column, which add_result
 * fills with the sort key.
 */
#include "tools/find_rows.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/grid_host.h"
#include "grid/listview_helpers.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <QTreeWidget>

namespace find {

namespace {

// Column 0's role for what the listed grid row held.
constexpr int kHeldRole = Qt::UserRole + 1;

QString held_text(FlexGrid* grid, int row) {
    // Joins columns 1 and 2 with the 0x1f control character, so "ab" + "c" and "a" + "bc" stay
    // distinct.
    return grid->TextMatrix(row, 1) + QChar(0x1f) + grid->TextMatrix(row, 2);
}

bool digits_only(const QString& text) {
    // An empty text counts as no number.
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!c.isDigit()) return false;
    return true;
}

} // namespace

// row_key('c', 12, "-*", 3) gives "c00012-*003". A row above 99999 or a bank above 999 widens its
// part and shifts the positions decode_key reads.
QString row_key(QChar kind, int row, const QString& mark, int bank) {
    return kind + QStringLiteral("%1").arg(row, 5, 10, QLatin1Char('0')) + mark +
           QStringLiteral("%1").arg(bank, 3, 10, QLatin1Char('0'));
}

std::optional<KeyTarget> decode_key(const QString& key) {
    // Reads fixed positions, the row from characters 1 to 5 and the bank from 8 to 10. This
    // assumes a two-character mark, as in "c00012-*003".
    if (key.size() < 11) return std::nullopt;
    const QChar kind = key.at(0);
    if (kind != u'c' && kind != u't') return std::nullopt;
    const QString row = key.mid(1, 5);
    const QString bank = key.mid(8, 3);
    if (!digits_only(row) || !digits_only(bank)) return std::nullopt;
    return KeyTarget{kind, row.toInt(), bank.toInt()};
}

FlexGrid* target_grid(const KeyTarget& target) {
    // Bank and row are checked against the grids, so a key for a row that no longer exists gives
    // null instead of an out-of-range read.
    if (target.bank < 0 || target.bank > g_bank_grid_bound) return nullptr;
    FlexGrid* grid = target.kind == u'c' ? channel_grid(target.bank) : talkgroup_grid(target.bank);
    if (!grid || target.row < 1 || target.row >= grid->Rows()) return nullptr;
    return grid;
}

FlexGrid* channel_grid(int bank) {
    return g_grid_host ? g_grid_host->convgrid[bank] : nullptr;
}

FlexGrid* talkgroup_grid(int bank) {
    return g_grid_host ? g_grid_host->trunkgrid[bank] : nullptr;
}

QWidget* main_window() {
    return g_grid_host ? g_grid_host->host_widget() : nullptr;
}

BankRange bank_range(int all_banks) {
    // Any value other than 1 limits the search to the current bank.
    if (all_banks == 1) return {0, g_bank_grid_bound};
    return {g_current_bank, g_current_bank};
}

QString bank_label(int number, int bank) {
    const QString name =
        bank >= 0 && bank < static_cast<int>(g_bank_names.size()) ? g_bank_names[bank] : QString();
    // A bank without a name still gets its number and the separator, e.g. "3 / ".
    return QString::number(number) + QStringLiteral(" / ") + name;
}

QString talkgroup_channel_label(int row) {
    const int n = g_talkgroups_per_bank;
    if (n <= 0) return QString();
    // With 16 per bank, row 18 gives 17 / 16 = 1 and 17 % 16 = 1, so "1-01".
    return QString::number((row - 1) / n) + u'-' +
           QStringLiteral("%1").arg((row - 1) % n, 2, 10, QLatin1Char('0'));
}

QTreeWidgetItem* add_result(QTreeWidget* list, const ResultRow& row, FlexGrid* grid, int grid_row) {
    if (!list) return nullptr;
    const int columns = list->columnCount();
    QStringList texts(columns);
    const QString cells[] = {row.text, row.data, row.subtone, row.tag, row.bank, row.channel};
    // The first columns - 1 columns take the six cells in order, and the last takes sort_key. With
    // four columns, "#", "Data:" and "Subtone:" are filled and column 3 gets the key. With eight
    // columns, column 6 stays empty.
    for (int k = 0; k < 6 && k < columns - 1; ++k)
        texts[k] = cells[k];
    if (columns > 0) texts[columns - 1] = row.sort_key;
    QTreeWidgetItem* item = listviewmod::add_item(list, row.key, texts);
    // A row outside the grid stores nothing, so still_holds later treats it as unchanged.
    if (grid && grid_row >= 1 && grid_row < grid->Rows())
        item->setData(0, kHeldRole, held_text(grid, grid_row));
    return item;
}

bool still_holds(const QTreeWidgetItem* item, FlexGrid* grid, int grid_row) {
    const QVariant held = item->data(0, kHeldRole);
    // A row listed without grid data always counts as unchanged.
    if (!held.isValid()) return true;
    return held.toString() == held_text(grid, grid_row);
}

int leading_number(const QString& text) {
    int end = 0;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    // "012-" gives 12; "-5" and "" give -1.
    return end == 0 ? -1 : text.left(end).toInt();
}

void clear_results(QTreeWidget* list) {
    if (!list) return;
    // Sorting goes off before clearing so that rows added next keep their insertion order until a
    // finder sorts them.
    list->setSortingEnabled(false);
    list->clear();
}

} // namespace find
