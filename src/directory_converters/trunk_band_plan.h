#pragma once
// The trunk band plans the imports write into g_bank_bandplan [field][row]
// [trunk bank]: the fixed rebanded Motorola plan (rows 1 to 6) and rows 1 to
// 3 taken from the directory's band plan. Fields written: 1 first channel,
// 2 last channel, 3 base channel, 4 base frequency (MHz), 5 spacing (kHz).
// A trunk bank outside 0..20 is passed over.

#include <QString>
#include <array>

class FrmImportRR;

namespace trunk_band_plan {

constexpr int kTrunkBanks = 21;

// Rows 1 to 6 of `bank` get the rebanded Motorola plan; row 6's base
// frequency is the caller's ("843.4" from the import window's own step,
// "843.400" from the model-0 import). Nothing else is touched.
void write_rebanded(int bank, const QString& row6_base);
void load_reband(int bank);

// One band-plan entry as the import window shows it (Label22, Label21,
// Label23 of entry j).
struct Entry {
    QString offset;
    QString base;
    QString spacing;
};
std::array<Entry, 3> shown_entries(const FrmImportRR& window);

// Last channel of a row from the next entry's offset: offset - 1 when it
// lies strictly between 380 and 759, else "759".
QString last_channel(const QString& next_offset);

// Rows 1 to 3 of `bank` from the entries; row 2 only when `has_second`,
// row 3 only when `has_third`.
void write_directory_rows(int bank, const std::array<Entry, 3>& entries, bool has_second,
                          bool has_third);

// Every row and field of one trunk bank emptied.
void clear_bank(int bank);

} // namespace trunk_band_plan
