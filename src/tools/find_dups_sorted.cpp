// The duplicate finder of this product and the family's newer members: every
// channel's formatted frequency (with its subtone on request) goes into a
// work list in text order, and neighbours with the same text are the
// duplicates. One pass over the channels and one over the sorted entries.

#include "core/document_state.h"
#include "core/fixed_digits.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "platform/wait_pointers.h"
#include "tools/find.h"
#include "tools/find_rows.h"
#include "tools/frm_find_enh.h"

#include <QHeaderView>
#include <QListWidget>
#include <QSet>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace find {

namespace {

// The subtone of a channel row, by the columns the model keeps it in.
class SubtoneColumns {
public:
    // Column numbers come from the bank 0 grid's header, so every bank is assumed to share its
    // layout. On models 1005, 1006, 1020 and 1500 a "Tone" cell reading "TSQL" or "DTCS" sends the
    // read to that column. On the other models the g_col_tone column gives the subtone directly.
    SubtoneColumns() {
        FlexGrid* first = channel_grid(0);
        if (g_model_code == 1005 || g_model_code == 1006 || g_model_code == 1020 ||
            g_model_code == 1500) {
            tone_mode_ = true;
            tone_ = gridedit::g_get_colnum(first, QStringLiteral("Tone"));
            tsql_ = gridedit::g_get_colnum(first, QStringLiteral("TSQL"));
            dtcs_ = gridedit::g_get_colnum(first, QStringLiteral("DTCS"));
        } else {
            tone_ = gridedit::g_get_colnum(first, g_col_tone);
        }
    }

    QString of(FlexGrid* grid, int row) const {
        const QString tone = cell(grid, row, tone_);
        // Outside tone mode the tone cell is the answer. In tone mode, "TSQL" or "DTCS" is
        // replaced by that column's cell, and any other value, an empty one included, is returned
        // as it stands.
        if (!tone_mode_) return tone;
        if (tone == QLatin1String("TSQL")) return cell(grid, row, tsql_);
        if (tone == QLatin1String("DTCS")) return cell(grid, row, dtcs_);
        return tone;
    }

private:
    static QString cell(FlexGrid* grid, int row, int col) {
        // Column 0 and columns outside the grid, including the default -1, give an empty text
        // instead of a read.
        return col > 0 && col < grid->Cols() ? grid->TextMatrix(row, col) : QString();
    }
    bool tone_mode_ = false;
    int tone_ = -1;
    int tsql_ = -1;
    int dtcs_ = -1;
};

struct Entry {
    QString text;
    // Packs bank and row into one int; bank_of and row_of decode it correctly while row < 1000 and
    // bank < 100.
    int item = 0; // 100000 + 1000 x bank + row
};

// Example: bank 3, row 12 packs to 103012; 103012 / 1000 = 103, and 103 % 100 = 3.
int bank_of(int item) {
    return (item / 1000) % 100;
}
// Row 12 of 103012 is 103012 % 1000.
int row_of(int item) {
    return item % 1000;
}

} // namespace

// Collects one entry per non-empty frequency cell in the bank range and sorts them by text. The
// sorted texts are mirrored into List1. Each channel whose text equals a neighbour's is then
// listed in ListView1.
void find_dups_sorted(frm_find_enh& window, int all_banks, int subtone) {
    const BankRange banks = bank_range(all_banks);
    platform::BusyPointer busy(main_window());
    const SubtoneColumns subtones;
    QTreeWidget* list = window.ListView1;
    window.List1->clear();
    clear_results(list);

    std::vector<Entry> entries;
    for (int b = banks.first; b <= banks.last; ++b) {
        FlexGrid* grid = channel_grid(b);
        // Column 1 holds the frequency, so grids without it are passed over.
        if (!grid || grid->Cols() < 2) continue;
        for (int r = 1; r < grid->Rows(); ++r) {
            const QString freq = grid->TextMatrix(r, 1);
            if (freq.isEmpty()) continue;
            QString text = algmeen::format_fixed_digits(freq, 8, 5);
            if (subtone != 0) {
                const QString tone = subtones.of(grid, r);
                // In subtone mode a channel without a subtone is left out altogether, so it can
                // match nothing.
                if (tone.isEmpty()) continue;
                text += u'-' + tone;
            }
            entries.push_back({text, 100000 + 1000 * b + r});
        }
    }
    // The sort is stable, so equal texts keep collection order: bank ascending, then row
    // ascending.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.text < b.text; });
    for (const Entry& e : entries) {
        // Each List1 entry keeps its packed bank and row in the user role.
        auto* item = new QListWidgetItem(e.text, window.List1);
        item->setData(Qt::UserRole, e.item);
    }

    QSet<QString> listed;
    auto list_channel = [&](const Entry& e) {
        const int b = bank_of(e.item);
        const int r = row_of(e.item);
        const QString key = row_key(u'c', r, QStringLiteral("-*"), b);
        // The key set lists a channel once when three or more texts are equal: for equal A, B, C,
        // the pairs (A, B) and (B, C) both name B.
        if (listed.contains(key)) return;
        FlexGrid* grid = channel_grid(b);
        if (!grid) return;
        listed.insert(key);
        // The data column gets the first nine characters of the entry text.
        const QString freq = e.text.left(9);
        ResultRow row;
        row.key = key;
        row.data = freq;
        row.subtone = subtones.of(grid, r);
        row.tag = grid->Cols() > 2 ? grid->TextMatrix(r, 2) : QString();
        row.bank = bank_label(g_bank_number_base + b, b);
        row.channel = QString::number(g_channel_number_base + r - 1);
        // Ties on frequency sort by bank, then row: bank 3, row 12 gives 9003012. The number stays
        // seven digits for any bank and row below 1000.
        row.sort_key = freq + QString::number(9000000 + 1000 * b + r);
        add_result(list, row, grid, r);
    };
    // Writing i + 1 < size keeps the loop empty for zero or one entries, since size() is unsigned.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        if (entries[i + 1].text != entries[i].text) continue;
        list_channel(entries[i]);
        list_channel(entries[i + 1]);
    }

    // add_result writes sort_key into the last column, so sorting on it orders the results by
    // frequency, bank and row.
    const int key_column = list->columnCount() - 1;
    list->header()->setSortIndicator(key_column, Qt::AscendingOrder);
    list->sortItems(key_column, Qt::AscendingOrder);
    list->setSortingEnabled(true);
    platform::beep();
}

// With sorting on, rows come in the same last-column text order that find_dups_sorted applies;
// with sorting off, they come in insertion order. A null list gives an empty vector.
std::vector<QTreeWidgetItem*> rows_in_finder_order(QTreeWidget* list) {
    std::vector<QTreeWidgetItem*> rows;
    if (!list) return rows;
    rows.reserve(static_cast<std::size_t>(list->topLevelItemCount()));
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows.push_back(list->topLevelItem(i));
    if (!list->isSortingEnabled()) return rows;
    const int key_column = list->columnCount() - 1;
    std::stable_sort(rows.begin(), rows.end(),
                     [key_column](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         return a->text(key_column) < b->text(key_column);
                     });
    return rows;
}

} // namespace find
