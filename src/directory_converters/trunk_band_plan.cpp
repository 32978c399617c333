/*
 * Fills the per-bank columns of the g_bank_bandplan trunk band-plan table, in one of two ways: the
 * fixed rebanded plan, or rows built from the three band-plan entries shown in the import window.
 * Every writer first checks the bank with in_table, so an out-of-range bank leaves the table
 * untouched. Callers clear the bank, write the directory rows and may then overwrite them with the
 * rebanded rows; the table keeps whichever write came last.
 */
#include "directory_converters/trunk_band_plan.h"

#include "core/reference_tables.h"
#include "directory_import/frm_import_rr.h"
#include "platform/numbers.h"

#include <QLabel>

namespace trunk_band_plan {

namespace {

// The bank must fit both the declared bank count and the table's actual bank dimension.
bool in_table(int bank) {
    return bank >= 0 && bank < kTrunkBanks && bank < static_cast<int>(g_bank_bandplan[0][0].size());
}

// Field 0 is never written here; only clear_bank empties it.
void set_row(int bank, int row, const QString& first, const QString& last, const QString& base_ch,
             const QString& base, const QString& spacing) {
    g_bank_bandplan[1][row][bank] = first;
    g_bank_bandplan[2][row][bank] = last;
    g_bank_bandplan[3][row][bank] = base_ch;
    g_bank_bandplan[4][row][bank] = base;
    g_bank_bandplan[5][row][bank] = spacing;
}

QString label_text(const ControlArray<QLabel>& labels, int j) {
    const QLabel* label = labels[j];
    return label ? label->text() : QString();
}

} // namespace

void write_rebanded(int bank, const QString& row6_base) {
    if (!in_table(bank)) return;
    const QString s = QStringLiteral("25.0");
    set_row(bank, 1, "440", "559", "440", "851.025", s);
    set_row(bank, 2, "0", "719", "0", "851.0125", s);
    set_row(bank, 3, "720", "759", "0", "848.000", s);
    set_row(bank, 4, "815", "831", "0", "846.625", s);
    set_row(bank, 5, "958", "958", "958", "868.975", s);
    set_row(bank, 6, "961", "1022", "0", row6_base, s);
}

void load_reband(int bank) {
    write_rebanded(bank, QStringLiteral("843.4"));
}

std::array<Entry, 3> shown_entries(const FrmImportRR& window) {
    std::array<Entry, 3> entries;
    for (int j = 0; j < 3; ++j)
        entries[static_cast<size_t>(j)] = {label_text(window.Label22, j),
                                           label_text(window.Label21, j),
                                           label_text(window.Label23, j)};
    return entries;
}

// Example: next offset "400" gives "399"; "800", "380" or an empty text gives "759".
QString last_channel(const QString& next_offset) {
    if (!next_offset.isEmpty()) {
        const double v = platform::val(next_offset);
        if (v > 380 && v < 759) return platform::num_text(v - 1);
    }
    return QStringLiteral("759");
}

void write_directory_rows(int bank, const std::array<Entry, 3>& e, bool has_second,
                          bool has_third) {
    if (!in_table(bank)) return;
    // Each row ends one channel before the next entry's offset, so entries at offsets 0 and 400
    // give rows 0..399 and 400..759.
    set_row(bank, 1, e[0].offset, last_channel(e[1].offset), e[0].offset, e[0].base, e[0].spacing);
    if (has_second)
        set_row(bank, 2, e[1].offset, last_channel(e[2].offset), e[1].offset, e[1].base,
                e[1].spacing);
    if (has_third)
        set_row(bank, 3, e[2].offset, QStringLiteral("759"), e[2].offset, e[2].base, e[2].spacing);
}

void clear_bank(int bank) {
    if (!in_table(bank)) return;
    // Clears every field, including field 0, and every row of this bank only.
    for (auto& field : g_bank_bandplan)
        for (auto& row : field)
            row[static_cast<size_t>(bank)].clear();
}

} // namespace trunk_band_plan
