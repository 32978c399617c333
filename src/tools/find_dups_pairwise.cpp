// The older duplicate finders of the family: every row compared with every
// other row of the chosen banks. The first row of a group is listed with the
// mark "-*", each row that matches it with "-b"; a later row of the group is
// passed over because its value is listed already.

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/wait_pointers.h"
#include "tools/find.h"
#include "tools/find_rows.h"
#include "tools/frm_find_enh.h"

#include <QSet>
#include <QTreeWidget>

#include <vector>

namespace find {

namespace {

// One used row of a searched grid, with the value it is compared by.
struct Cell {
    int bank = 0;
    int row = 0;
    QString text; // column 1
    // The number from column 1 is what the channel finder compares, so "146.5" and "146.50" match
    // even though their texts differ.
    double number = 0;
    QString tone; // the g_col_tone field
    FlexGrid* grid = nullptr;
};

// The used rows of the banks' channel (or talkgroup) grids, in bank and row
// order.
std::vector<Cell> used_rows(const BankRange& banks, bool talkgroups) {
    std::vector<Cell> cells;
    for (int b = banks.first; b <= banks.last; ++b) {
        FlexGrid* grid = talkgroups ? talkgroup_grid(b) : channel_grid(b);
        // A missing grid, or one without column 1, is passed over; rows start at 1, so row 0 is
        // never searched.
        if (!grid || grid->Cols() < 2) continue;
        for (int r = 1; r < grid->Rows(); ++r) {
            const QString text = grid->TextMatrix(r, 1);
            // An empty column 1 marks an unused row.
            if (text.isEmpty()) continue;
            Cell c;
            c.bank = b;
            c.row = r;
            c.text = text;
            c.number = platform::val(text);
            c.tone = gridedit::g_get_data(grid, r, g_col_tone);
            c.grid = grid;
            cells.push_back(c);
        }
    }
    return cells;
}

QString channel_label(const Cell& c) {
    // Example: base 1, numbering mode 2, bank 2, row 5 gives 5 + 200 = 205; in other modes the
    // bank adds nothing.
    int number = g_channel_number_base + c.row - 1;
    if (g_channel_numbering == 2) number += 100 * c.bank;
    return QString::number(number);
}

// Lists a row unless its key is listed already.
class Lister {
public:
    explicit Lister(QTreeWidget* list) : list_(list) {}
    bool has_data(const QString& data) const { return data_.contains(data); }
    bool has_data_and_tone(const QString& data, const QString& tone) const {
        // The 0x1f separator keeps pairs apart that would otherwise join to the same text, such as
        // "12"+"3" and "1"+"23".
        return data_tone_.contains(data + QChar(0x1f) + tone);
    }
    int count() const { return list_->topLevelItemCount(); }
    void add(QChar kind, const Cell& c, const QString& mark, ResultRow row) {
        row.key = row_key(kind, c.row, mark, c.bank);
        // A row already listed under any group is not listed again, and the lookup sets grow only
        // when a row is really added.
        if (keys_.contains(row.key)) return;
        keys_.insert(row.key);
        data_.insert(row.data);
        data_tone_.insert(row.data + QChar(0x1f) + row.subtone);
        row.bank = bank_label(c.bank, c.bank);
        add_result(list_, row, c.grid, c.row);
    }

private:
    QTreeWidget* list_;
    QSet<QString> keys_;
    QSet<QString> data_;
    QSet<QString> data_tone_;
};

ResultRow channel_row(const Cell& c, const QString& text) {
    ResultRow row;
    row.text = text;
    row.data = gridedit::g_get_data(c.grid, c.row, QStringLiteral("Frequency"));
    row.subtone = c.tone;
    row.tag = gridedit::g_get_data(c.grid, c.row, g_col_alpha);
    row.channel = channel_label(c);
    return row;
}

} // namespace

void find_dups_pairwise(frm_find_enh& window, int kind, int all_banks) {
    platform::BusyPointer busy(main_window());
    g_grid_redraw = true;
    const std::vector<Cell> cells = used_rows(bank_range(all_banks), false);
    Lister lister(window.ListView1);
    // Kind 2 groups by frequency and tone together; any other kind groups by frequency alone.
    const bool with_tone = kind == 2;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& a = cells[i];
        if (with_tone) {
            // With tones, rows without a tone never start a group, and a frequency/tone pair that
            // is listed already is passed over.
            if (a.tone.isEmpty() || lister.has_data_and_tone(a.text, a.tone)) continue;
        } else if (lister.has_data(a.text)) {
            continue;
        }
        bool first = true;
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const Cell& b = cells[j];
            // The loop compares every row with every other, so the cost grows with the square of
            // the used rows. Rows whose frequency reads as 0 or less never group.
            if (j == i || a.number <= 0 || b.number != a.number) continue;
            // A row whose tone is "Search" never starts a tone group.
            if (with_tone && (a.tone == QLatin1String("Search") || a.tone != b.tone)) continue;
            // The group's first row is listed only once a match turns up, so a row without a
            // duplicate is never listed.
            if (first) {
                first = false;
                ResultRow row =
                    channel_row(a, with_tone ? QString() : QString::number(lister.count()));
                // The pair set is filled from row.data, so putting column 1 here lets the check at
                // the top of the loop find this frequency/tone pair.
                if (with_tone) row.data = a.text;
                lister.add(u'c', a, QStringLiteral("-*"), row);
            }
            ResultRow row = channel_row(b, with_tone ? QString() : QString::number(lister.count()));
            if (with_tone) row.subtone = a.tone;
            lister.add(u'c', b, QStringLiteral("-b"), row);
        }
    }
}

void find_dup_talkgroups(frm_find_enh& window, int /*kind*/, int all_banks) {
    platform::BusyPointer busy(main_window());
    g_grid_redraw = true;
    const std::vector<Cell> cells = used_rows(bank_range(all_banks), true);
    Lister lister(window.ListView1);
    auto talkgroup_row = [](const Cell& c) {
        ResultRow row;
        row.data = gridedit::g_get_data(c.grid, c.row, QStringLiteral("Talkgroup"));
        row.subtone = c.tone;
        row.tag = gridedit::g_get_data(c.grid, c.row, g_col_alpha);
        row.channel = talkgroup_channel_label(c.row);
        return row;
    };
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& a = cells[i];
        // Talkgroups are matched by their exact column-1 text, not by number, so "0100" and "100"
        // do not match.
        if (lister.has_data(a.text)) continue;
        bool first = true;
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const Cell& b = cells[j];
            // The talkgroup rows carry no text column.
            if (j == i || b.text != a.text) continue;
            if (first) {
                first = false;
                lister.add(u't', a, QStringLiteral("-*"), talkgroup_row(a));
            }
            lister.add(u't', b, QStringLiteral("-b"), talkgroup_row(b));
        }
    }
}

} // namespace find
