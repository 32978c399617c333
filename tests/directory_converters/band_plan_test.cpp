// The trunk band plans the imports write: the fixed rebanded Motorola plan
// and the rows taken from the directory's band plan.

#include "directory_converters/trunk_band_plan.h"
#include "directory_converters/trunk_tables_guard.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using trunk_band_plan::Entry;

// Every cell of every bank marked, so that a write anywhere shows.
void mark_all() {
    // The table is 7 fields by 17 rows by 21 banks. Each cell gets a text naming its own position,
    // so a cell that was overwritten no longer matches.
    for (int f = 0; f < 7; ++f)
        for (int r = 0; r < 17; ++r)
            for (int b = 0; b < 21; ++b)
                g_bank_bandplan[f][r][b] = QStringLiteral("m%1.%2.%3").arg(f).arg(r).arg(b);
}

bool marked(int f, int r, int b) {
    return g_bank_bandplan[f][r][b] == QStringLiteral("m%1.%2.%3").arg(f).arg(r).arg(b);
}

// Cells written: field 1..5 of the given rows of bank `bank`; every other
// cell of the table still carries its mark.
void expect_only(int bank, std::initializer_list<int> rows) {
    // A cell may differ from its mark only in the given bank, in fields 1 to 5, and in one of the
    // listed rows. A bank of -1 means that no cell may have changed.
    for (int f = 0; f < 7; ++f)
        for (int r = 0; r < 17; ++r)
            for (int b = 0; b < 21; ++b) {
                const bool written = b == bank && f >= 1 && f <= 5 &&
                                     std::find(rows.begin(), rows.end(), r) != rows.end();
                EXPECT_EQ(marked(f, r, b), !written) << f << "/" << r << "/" << b;
            }
}

QStringList row(int r, int b) {
    QStringList cells;
    for (int f = 1; f <= 5; ++f)
        cells << g_bank_bandplan[f][r][b];
    return cells;
}

} // namespace

TEST(TrunkBandPlan, RebandedPlanOnBank3TouchesNothingElse) {
    trunk_tests::TrunkTablesGuard guard;
    mark_all();
    trunk_band_plan::load_reband(3);
    // The rebanded plan fills rows 1 to 6 of bank 3 and nothing else.
    expect_only(3, {1, 2, 3, 4, 5, 6});
    const QStringList rows[] = {
        {"440", "559", "440", "851.025", "25.0"}, {"0", "719", "0", "851.0125", "25.0"},
        {"720", "759", "0", "848.000", "25.0"},   {"815", "831", "0", "846.625", "25.0"},
        {"958", "958", "958", "868.975", "25.0"}, {"961", "1022", "0", "843.4", "25.0"}};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(row(r, 3), rows[r - 1]) << r;
    // The model-0 import writes row 6's base frequency in its own form.
    trunk_band_plan::write_rebanded(3, QStringLiteral("843.400"));
    // Only field 4 of row 6 is replaced, with the text passed in.
    EXPECT_EQ(g_bank_bandplan[4][6][3], "843.400");
}

TEST(TrunkBandPlan, LastChannelComesFromTheNextOffsetStrictlyBetween380And759) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "759"},    {"380", "759"}, {"381", "380"}, {"400", "399"}, {"758", "757"},
        {"759", "759"}, {"800", "759"}, {"x", "759"},   {"-5", "759"},  {"400.5", "399.5"}};
    for (const auto& [offset, last] : cases)
        EXPECT_EQ(trunk_band_plan::last_channel(QString::fromLatin1(offset)), last) << offset;
}

TEST(TrunkBandPlan, DirectoryRowsAreCopiedAsShown) {
    trunk_tests::TrunkTablesGuard guard;
    mark_all();
    // One entry at offset 380: row 1 only, last channel "759".
    std::array<Entry, 3> one{{{"380", "406.000", "12.5"}, {}, {}}};
    trunk_band_plan::write_directory_rows(5, one, false, false);
    EXPECT_EQ(row(1, 5), (QStringList{"380", "759", "380", "406.000", "12.5"}));
    expect_only(5, {1});

    mark_all();
    std::array<Entry, 3> three{
        {{"0", "851.0125", "25"}, {"400", "935.0125", "12.5"}, {"600", "136.0", "6.25"}}};
    trunk_band_plan::write_directory_rows(7, three, true, true);
    // Each row's last channel comes from the next entry's offset minus one (400 gives 399, 600
    // gives 599). The last entry has no next offset, so it gets 759.
    EXPECT_EQ(row(1, 7), (QStringList{"0", "399", "0", "851.0125", "25"}));
    EXPECT_EQ(row(2, 7), (QStringList{"400", "599", "400", "935.0125", "12.5"}));
    EXPECT_EQ(row(3, 7), (QStringList{"600", "759", "600", "136.0", "6.25"}));
    expect_only(7, {1, 2, 3});
}

TEST(TrunkBandPlan, BanksOutsideTheTableAreLeftAlone) {
    trunk_tests::TrunkTablesGuard guard;
    mark_all();
    std::array<Entry, 3> one{{{"380", "406.000", "12.5"}, {}, {}}};
    // The banks tried are -1, 21 (one past the last index) and 32767. None of the three calls may
    // write any cell.
    for (int bank : {-1, 21, 32767}) {
        trunk_band_plan::load_reband(bank);
        trunk_band_plan::write_directory_rows(bank, one, true, true);
        trunk_band_plan::clear_bank(bank);
    }
    expect_only(-1, {});
}

TEST(TrunkBandPlan, ClearingOneBankKeepsTheOthers) {
    trunk_tests::TrunkTablesGuard guard;
    mark_all();
    trunk_band_plan::clear_bank(4);
    for (int f = 0; f < 7; ++f)
        for (int r = 0; r < 17; ++r)
            for (int b = 0; b < 21; ++b)
                EXPECT_EQ(marked(f, r, b), b != 4);
    // clear_bank empties every field of the bank, field 0 included.
    EXPECT_TRUE(g_bank_bandplan[0][0][4].isEmpty());
}
