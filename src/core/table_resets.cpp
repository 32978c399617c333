// Resets of the per-bank and per-system tables before new data is loaded.

#include "core/column_sets.h"
#include "core/document_state.h"
#include "core/reference_tables.h"

namespace {

// Banks outside 0 to kTrunkTableBanks - 1 are rejected here, so the public clear functions do
// nothing to the tables for them.
bool in_tables(int bank) {
    return bank >= 0 && bank < kTrunkTableBanks;
}

// Clears one system's column in every field and entry; other systems' columns are left alone.
void clear_talkgroups(int system) {
    for (auto& field : g_system_talkgroups)
        for (auto& entry : field)
            entry[system].clear();
}

void clear_settings(int bank) {
    // The trunk type is reset to "0" instead of being emptied.
    g_bank_trunk_type[bank] = QStringLiteral("0");
    for (auto& field : g_bank_trunk_settings)
        field[bank].clear();
    for (auto& field : g_trunk_bandplan)
        for (auto& row : field)
            row[bank].clear();
}

// Channels 0..100 of one bank: field 0 one blank, field 1 "Empty", fields
// 2..7 `rest`.
void reset_bank(int bank, const QString& rest) {
    // Channels run from 0 to 100 inclusive: 101 rows per bank.
    for (int ch = 0; ch <= 100; ++ch) {
        g_channel_array[0][ch][bank] = QStringLiteral(" ");
        g_channel_array[1][ch][bank] = QStringLiteral("Empty");
        for (int f = 2; f <= 7; ++f)
            g_channel_array[f][ch][bank] = rest;
    }
}

} // namespace

namespace uni_models {

void clear_band_plans() {
    for (auto& field : g_bank_bandplan)
        for (auto& row : field)
            row.fill(QString());
}

void clear_system_tables(int bank) {
    // The modified flag is reset even when the bank is out of range and nothing else changes.
    g_doc_modified = 0;
    if (!in_tables(bank)) return;
    clear_talkgroups(bank);
    clear_settings(bank);
}

void clear_system_talkgroups(int system) {
    g_doc_modified = 0;
    if (in_tables(system)) clear_talkgroups(system);
}

// Unlike the other clear functions, this one leaves g_doc_modified as it is.
void clear_system_settings(int bank) {
    if (in_tables(bank)) clear_settings(bank);
}

void clear_channel_bank(int bank) {
    g_doc_modified = 0;
    if (in_tables(bank)) reset_bank(bank, QString());
}

void reset_channel_array() {
    g_doc_modified = 0;
    // Only bank 0 is reset, with a blank in fields 2 to 7 instead of empty text; the search ranges
    // are emptied as well.
    reset_bank(0, QStringLiteral(" "));
    for (auto& field : g_search_ranges)
        field.fill(QString());
}

} // namespace uni_models

namespace scanners {

void clear_fips_table() {
    for (auto& field : g_fips_codes)
        field.fill(QString());
}

} // namespace scanners
