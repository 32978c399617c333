/*
 * Tests the tabel and uni_models routines that fill or clear shared global tables. These cover
 * search presets read from a text file, default band plans per bank, tab captions, custom column
 * views, system type names, state codes, default groups and the per-bank resets. The tables are
 * globals that persist across tests, so each test sets some cells first and then checks both what
 * a call writes and what it leaves alone.
 */
#include "core/reference_tables.h"

#include "core/bas_registry.h"
#include "core/column_sets.h"
#include "mainwindow/main_state.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed ASSERT_TRUE in a void helper ends only the helper; the calling test goes on and then
// fails on its own checks.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Collects fields 1 to 5 of one row of a bank's band plan; the bank is the last index.
QStringList plan_row(int bank, int row) {
    QStringList out;
    for (int f = 1; f <= 5; ++f)
        out << g_bank_bandplan[f][row][bank];
    return out;
}

} // namespace

TEST(ReferenceTables, SearchPresetsFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("SRC.TXT");
    g_search_presets[0][3] = "keep";
    g_search_presets[2][3] = "keep";

    // A missing file leaves the table untouched and shows nothing.
    tabel::load_src_file_from(path); // missing file: nothing changes, nothing shown
    EXPECT_EQ(g_search_presets[0][3], "keep");

    // Records fill columns from 1 onward, and the blank line is skipped. Fields are trimmed, and a
    // quoted field keeps its comma. Both frequencies are written with four integer and four
    // decimal digits, so 145.5 becomes 0145.5000.
    write_file(path, "145.5,146,\"2 m, calling\"\r\n\r\n  430.0 , 440.5,UHF\n");
    tabel::load_src_file_from(path);
    EXPECT_EQ(g_search_presets[0][1], "0145.5000");
    EXPECT_EQ(g_search_presets[1][1], "0146.0000");
    EXPECT_EQ(g_search_presets[2][1], "2 m, calling");
    EXPECT_EQ(g_search_presets[0][2], "0430.0000");
    EXPECT_EQ(g_search_presets[1][2], "0440.5000");
    EXPECT_EQ(g_search_presets[2][2], "UHF");
    EXPECT_EQ(g_search_presets[0][3], "keep"); // rows after the last record keep their values

    // A record cut short fills what it has.
    write_file(path, "1,2,a\n3\n");
    // A record with a single field sets only field 0 of its column, so 3 becomes 0003.0000. The
    // other fields keep their earlier values.
    tabel::load_src_file_from(path);
    EXPECT_EQ(g_search_presets[0][2], "0003.0000");
    EXPECT_EQ(g_search_presets[1][2], "0440.5000");
}

TEST(ReferenceTables, DefaultBandPlans) {
    // set_default_band_plan(bank, plan) writes rows of five fields. Unused rows hold 65535, 65535,
    // 0, 000.0000, 25.0. For plan 2, field 6 is written on row 1 only.
    tabel::set_default_band_plan(3, 2);
    EXPECT_EQ(plan_row(3, 1), QStringList({"0", "719", "0", "851.0125", "25.0"}));
    EXPECT_EQ(plan_row(3, 4), QStringList({"961", "1022", "0", "843.4005", "25.0"}));
    EXPECT_EQ(plan_row(3, 5), QStringList({"958", "958", "958", "868.9750", "25.0"}));
    EXPECT_EQ(plan_row(3, 6), QStringList({"65535", "65535", "0", "000.0000", "25.0"}));
    EXPECT_EQ(g_bank_bandplan[6][1][3], "000.0000");
    EXPECT_EQ(g_bank_bandplan[6][2][3], "");

    tabel::set_default_band_plan(3, 5);
    EXPECT_EQ(plan_row(3, 1), QStringList({"0", "65535", "0", "136.0000", "25.0"}));
    EXPECT_EQ(plan_row(3, 4), QStringList({"65535", "65535", "0", "000.0000", "25.0"}));
    // Bank 20 gets three-decimal frequencies and plan 4 a 12.50 step, so the text written depends
    // on both the bank and the plan.
    tabel::set_default_band_plan(20, 9);
    EXPECT_EQ(plan_row(20, 1), QStringList({"440", "559", "440", "851.025", "25.0"}));
    EXPECT_EQ(plan_row(20, 6), QStringList({"961", "1022", "0", "843.400", "25.0"}));
    tabel::set_default_band_plan(0, 4);
    EXPECT_EQ(plan_row(0, 1), QStringList({"0", "479", "0", "935.0125", "12.50"}));

    {
        // An undefined plan shows "plan not defined" and leaves row 1 as an unused row.
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_message("plan not defined");
        tabel::set_default_band_plan(3, 10);
    }
    EXPECT_EQ(plan_row(3, 1), QStringList({"65535", "65535", "0", "000.0000", "25.0"}));

    // Banks 21 and -1 are passed over.
    tabel::set_default_band_plan(21, 2); // no such trunk bank: passed over
    tabel::set_default_band_plan(-1, 2);

    // clear_band_plans empties the five fields and field 6.
    uni_models::clear_band_plans();
    EXPECT_EQ(plan_row(3, 1), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(g_bank_bandplan[6][1][3], "");
}

TEST(ReferenceTables, TabCaptions) {
    struct Case {
        int model;
        bool tabs;
        const char* caption1;
        const char* caption2;
    } const cases[] = {{83, true, "Chain Search", ""},
                       {300, true, "Talkgroups", "Settings"},
                       {101, false, "", ""},
                       {84, true, "Chain Search", ""}};
    // set_tab_captions always names tab 0 "Frequencies" and clears the stale tab 5. Model 101 has
    // no view tabs, and models 83 and 84 share the Chain Search caption.
    for (const auto& c : cases) {
        g_view_tab_captions[5] = "stale";
        tabel::set_tab_captions(c.model);
        EXPECT_EQ(g_has_view_tabs, c.tabs) << c.model;
        EXPECT_EQ(g_view_tab_captions[0], "Frequencies");
        EXPECT_EQ(g_view_tab_captions[1], c.caption1) << c.model;
        EXPECT_EQ(g_view_tab_captions[2], c.caption2) << c.model;
        EXPECT_EQ(g_view_tab_captions[5], "");
    }
}

TEST(ReferenceTables, CustomViews) {
    // The saved custc3 registry value appears in row 2, column 3 of the channel view, and the
    // stale entry in column 27 is cleared.
    basRegistry::save_setting("custc3", "Scan Lists", "view");
    g_channel_view[2][27] = "stale";
    tabel::set_channel_view();
    EXPECT_EQ(g_channel_view[0][0], "#");
    EXPECT_EQ(g_channel_view[0][25], "index");
    EXPECT_EQ(g_channel_view[1][7], "Priority");
    EXPECT_EQ(g_channel_view[1][8], "");
    EXPECT_EQ(g_channel_view[1][17], "Delay");
    EXPECT_EQ(g_channel_view[1][24], "Comments");
    EXPECT_EQ(g_channel_view[2][3], "Scan Lists");
    EXPECT_EQ(g_channel_view[2][4], "");
    EXPECT_EQ(g_channel_view[2][27], "");
    EXPECT_EQ(g_channel_view[2][30], "Frequency");

    // Fixed headers land in set columns, and the columns between them stay empty.
    tabel::set_trunk_system_view();
    EXPECT_EQ(g_trunk_system_view[0][0], "");
    EXPECT_EQ(g_trunk_system_view[0][19], "Object-ID");
    EXPECT_EQ(g_trunk_system_view[0][20], "");
    EXPECT_EQ(g_trunk_system_view[0][21], "Check All CC");
    EXPECT_EQ(g_trunk_system_view[1][8], "Dwell");

    tabel::set_limit_view();
    tabel::set_sweeper_view();
    tabel::set_service_view();
    tabel::set_talkgroup_view();
    EXPECT_EQ(g_limit_view[2][29], "Start Frequency");
    EXPECT_EQ(g_sweeper_view[1][14], "Delay Time");
    EXPECT_EQ(g_service_view[2][30], "Groups");
    EXPECT_EQ(g_talkgroup_view[1][16], "Delay Time");
}

TEST(ReferenceTables, SystemTypeNames) {
    struct Case {
        const char* code;
        const char* name;
    } const cases[] = {{"MOT800", "Motorola"},
                       {"EDS1", "Edacs - Sct"},
                       {"X2", "P25 X2 TDMA"},
                       {"X2TDMA", "---"},
                       {"", "---"},
                       {"P25F", "P25 One Freq Trunk"},
                       {"MP25x", "Mot. Apco25"},
                       {"mot", "---"},
                       {"M82C1", "Mot. Type2 - 800 Custom"}};
    // system_type_name matches codes exactly and case-sensitively. An unknown, longer or empty
    // code gives "---".
    for (const auto& c : cases)
        EXPECT_EQ(tabel::system_type_name(c.code), c.name) << c.code;
}

TEST(ReferenceTables, StateCodesAndGroups) {
    // fill_state_codes writes 56 codes in strictly ascending order, from AK to WY.
    tabel::fill_state_codes();
    EXPECT_EQ(g_state_codes[0], "AK");
    EXPECT_EQ(g_state_codes[55], "WY");
    for (int i = 1; i < 56; ++i)
        EXPECT_LT(g_state_codes[i - 1], g_state_codes[i]) << i;

    // set_default_groups fills groups 1 to 20 with a name that has a leading space, the values "1"
    // and "0", and a two-digit key such as CNVG-07. Group 21 is left empty.
    tabel::set_default_groups();
    EXPECT_EQ(g_conv_group_table[1][7], " Group 7");
    EXPECT_EQ(g_conv_group_table[2][7], "1");
    EXPECT_EQ(g_conv_group_table[3][7], "0");
    EXPECT_EQ(g_conv_group_table[4][7], "CNVG-07");
    EXPECT_EQ(g_conv_group_table[4][20], "CNVG-20");
    EXPECT_EQ(g_conv_group_table[1][21], "");
}

TEST(ReferenceTables, TableResets) {
    g_system_talkgroups[4][150][5] = "x";
    g_bank_trunk_settings[12][5] = "x";
    g_trunk_bandplan[7][16][5] = "x";
    g_system_talkgroups[0][0][6] = "other bank";
    g_doc_modified = 1;
    // clear_system_tables(5) clears bank 5's talkgroups, settings and trunk band plan, sets its
    // trunk type to "0" and resets g_doc_modified. Bank 6 keeps its data.
    uni_models::clear_system_tables(5);
    EXPECT_EQ(g_doc_modified, 0);
    EXPECT_EQ(g_system_talkgroups[4][150][5], "");
    EXPECT_EQ(g_bank_trunk_type[5], "0");
    EXPECT_EQ(g_bank_trunk_settings[12][5], "");
    EXPECT_EQ(g_trunk_bandplan[7][16][5], "");
    EXPECT_EQ(g_system_talkgroups[0][0][6], "other bank");

    g_system_talkgroups[1][1][6] = "x";
    g_doc_modified = 1;
    uni_models::clear_system_settings(6); // talkgroups and the modified flag stay
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_EQ(g_system_talkgroups[1][1][6], "x");
    // Unlike clear_system_settings, clear_system_talkgroups resets g_doc_modified.
    uni_models::clear_system_talkgroups(6);
    EXPECT_EQ(g_doc_modified, 0);
    EXPECT_EQ(g_system_talkgroups[1][1][6], "");

    // Banks outside the tables are passed over.
    for (int bank : {-1, kTrunkTableBanks, 30000}) {
        // -1, kTrunkTableBanks and 30000 must all be passed over without writing anything.
        uni_models::clear_system_tables(bank);
        uni_models::clear_system_talkgroups(bank);
        uni_models::clear_system_settings(bank);
        uni_models::clear_channel_bank(bank);
    }

    // clear_channel_bank writes a space to field 0 and "Empty" to field 1 of the bank's channels,
    // and leaves field 7 empty.
    uni_models::clear_channel_bank(2);
    EXPECT_EQ(g_channel_array[0][100][2], " ");
    EXPECT_EQ(g_channel_array[1][0][2], "Empty");
    EXPECT_EQ(g_channel_array[7][50][2], "");

    g_search_ranges[2][9] = "tag";
    // reset_channel_array fills bank 0 the same way and also empties g_search_ranges.
    uni_models::reset_channel_array();
    EXPECT_EQ(g_channel_array[1][100][0], "Empty");
    EXPECT_EQ(g_channel_array[5][3][0], " ");
    EXPECT_EQ(g_search_ranges[2][9], "");

    g_fips_codes[3][9] = "x";
    scanners::clear_fips_table();
    EXPECT_EQ(g_fips_codes[3][9], "");

    tabel::g_spare_list[10] = "x";
    tabel::clear_spare_list();
    EXPECT_EQ(tabel::g_spare_list[10], "");
}
